#!/usr/bin/python3
"""Regenerates the game's art under assets/.

A group is a package beside this file; its modules declare recipes with `common.recipes.recipe`.
A group whose `__init__.py` sets `NEEDS_BLENDER = True` is made inside Blender.
"""

import argparse
import importlib
import os
import pkgutil
import shutil
import subprocess
import sys
from pathlib import Path

ART = Path(__file__).resolve().parent
sys.path.insert(0, str(ART))

from common import recipes  # noqa: E402


def find_groups():
    return sorted(path.parent.name for path in ART.glob("*/__init__.py") if path.parent.name != "common")


def make_here(group, names):
    """Runs the group's recipes (all of them if `names` is empty)."""
    for module in pkgutil.walk_packages([str(ART / group)], prefix=f"{group}."):
        importlib.import_module(module.name)
    known = recipes.of_group(group)
    for name in names or known:
        if name not in known:
            sys.exit(f"{group} has no recipe '{name}'; it has: {', '.join(known)}")
        print(f"{group}/{name}", flush=True)
        known[name]()


def make(group, names):
    if importlib.import_module(group).__dict__.get("NEEDS_BLENDER") and "bpy" not in sys.modules:
        targets = [f"{group}/{name}" for name in names] or [group]
        if not shutil.which("blender"):
            sys.exit(f"{group} is made in Blender, which is missing; art/packages.txt lists what the art needs")
        # One thread: with more, Blender sums in varying order and a reduced mesh differs from run to run.
        blender = ["blender", "-b", "--factory-startup", "-t", "1", "--python-exit-code", "1"]
        # Blender takes its library from the first Python on the path, and that must be the system's.
        environment = {**os.environ, "PATH": os.pathsep.join(["/usr/bin", os.environ["PATH"]])}
        if subprocess.run([*blender, "-P", __file__, "--", *targets], env=environment, check=False).returncode:
            sys.exit(f"could not make {group}")
    else:
        make_here(group, names)


def main(arguments):
    groups = find_groups()
    parser = argparse.ArgumentParser(description=__doc__, epilog=f"groups: {', '.join(groups)}")
    parser.add_argument("targets", nargs="*", metavar="GROUP[/NAME]", help="what to make (default: everything)")
    wanted = {}
    for target in parser.parse_args(arguments).targets or groups:
        group, _, name = target.partition("/")
        if group not in groups:
            parser.error(f"no group '{group}'")
        wanted.setdefault(group, []).append(name)
    for group, names in wanted.items():
        make(group, names if all(names) else [])


if __name__ == "__main__":
    main(sys.argv[sys.argv.index("--") + 1 :] if "--" in sys.argv else sys.argv[1:])
