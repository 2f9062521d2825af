"""Tileable materials for the building and for everything in it, and the pictures on its walls."""
