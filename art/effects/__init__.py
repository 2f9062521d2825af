"""Tables for the image effects."""
