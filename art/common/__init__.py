"""What the art groups share."""
