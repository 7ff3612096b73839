"""Script-entry conventions: how an exec thunk hands its parameters to the body.

This is the one place where the convention of each module is decided. Modules
that are not listed use the engine's own convention, `owned-copies`.

owned-copies
	String and array (and map) inputs reach the body as fresh copies that it
	owns, and, after a body that wrote an object into an output parameter,
	the thunk marks that object reachable (`MarkAsReachable`) while an
	incremental reachability analysis is pending. The game module and the
	file-system library are built this way.

const-references
	String and array inputs reach the body as references to the thunk's
	locals (no copies), and object outputs are not marked. Plain enumerations
	arrive as a byte that is widened to the enumeration type, as they do under
	every convention. The file-dialog plug-in is built this way.

The command line option --script-entry-convention overrides the table (the
tool's tests use it to generate both forms from one header).
"""

from dataclasses import dataclass


@dataclass(frozen=True)
class ScriptEntryConvention:
	name: str
	copy_inputs: bool
	mark_object_outputs: bool


CONVENTIONS = {
	'owned-copies': ScriptEntryConvention('owned-copies', copy_inputs=True, mark_object_outputs=True),
	'const-references': ScriptEntryConvention('const-references', copy_inputs=False, mark_object_outputs=False),
}

MODULE_CONVENTIONS = {
	'Quorvane': 'owned-copies',
	'FSL': 'owned-copies',
	'SystemDialogs': 'const-references',
}

DEFAULT_CONVENTION = 'owned-copies'


def convention_for(module, override=None):
	return CONVENTIONS[override or MODULE_CONVENTIONS.get(module, DEFAULT_CONVENTION)]
