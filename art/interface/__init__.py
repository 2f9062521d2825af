"""The pictures of the user interface."""
