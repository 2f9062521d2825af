"""The register of everything that art/make.py can make."""

_recipes = {}


def group_of(function):
    return function.__module__.partition(".")[0]


def register(group, name, make):
    known = _recipes.setdefault(group, {})
    if name in known:
        raise ValueError(f"{group} has two recipes named '{name}'")
    known[name] = make


def recipe(function):
    """Decorator: `function()` writes some assets, and is made as GROUP/function_name."""
    register(group_of(function), function.__name__, function)
    return function


def of_group(group):
    return _recipes.get(group, {})
