"""Every sound of the game, synthesised."""
