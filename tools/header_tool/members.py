"""Reflected members resolved to records: flags, kinds and the names the generated code uses."""

from dataclasses import dataclass, field
from typing import Optional

import specifiers as spec
from declarations import ClassDecl, DelegateDecl, FunctionDecl, ParamDecl, PropertyDecl, StructDecl
from diagnostics import HeaderError
from property_types import Kind, KindResolver

ACCESS_FLAGS = {
	'public': 'CPF_NativeAccessSpecifierPublic',
	'protected': 'CPF_NativeAccessSpecifierProtected',
	'private': 'CPF_NativeAccessSpecifierPrivate',
}
FUNCTION_ACCESS = {'public': 'FUNC_Public', 'protected': 'FUNC_Protected', 'private': 'FUNC_Private'}
INSTANCED = {'CPF_PersistentInstance', 'CPF_ExportObject', 'CPF_InstancedReference'}


@dataclass
class Record:
	"""One reflected property or parameter with everything its records need."""
	name: str
	kind: Kind
	flags: set
	line: int
	bitfield: bool = False
	is_static_array: bool = False
	by_reference: bool = False  # the thunk binds it by reference
	is_return: bool = False
	cpp_name: str = ''  # member name in the owner (parameter record or class)


@dataclass
class Function:
	decl: FunctionDecl
	owner: ClassDecl
	params: list  # Record, ReturnValue last
	flags: set
	is_native_event: bool
	is_implementable_event: bool
	custom_thunk: bool

	@property
	def name(self):
		return self.decl.name

	@property
	def return_record(self):
		return self.params[-1] if self.params and self.params[-1].is_return else None

	@property
	def inputs(self):
		return [p for p in self.params if not p.is_return]

	@property
	def parms_struct(self):
		return f'{self.owner.script_name}_event{self.name}_Parms'

	@property
	def has_thunk(self):
		return not self.is_implementable_event and not self.custom_thunk


@dataclass
class Delegate:
	decl: DelegateDecl
	params: list
	flags: set
	module: str

	@property
	def parms_struct(self):
		return f'_Script_{self.module}_event{self.decl.script_name}_Parms'


def _param_flags(param_type, kind, uparam):
	flags = {'CPF_Parm'}
	by_reference = False
	if param_type.is_reference:
		if param_type.is_const:
			flags.add('CPF_ConstParm')
			if kind.binds_const_reference:
				flags.update({'CPF_OutParm', 'CPF_ReferenceParm'})
				by_reference = True
		else:
			flags.add('CPF_OutParm')
			by_reference = True
			if uparam is not None and uparam.has('ref'):
				flags.add('CPF_ReferenceParm')
	elif param_type.is_const or param_type.pointee_const:
		flags.add('CPF_ConstParm')
	return flags, by_reference


class MemberResolver:
	def __init__(self, index, path):
		self.index = index
		self.path = path
		self.kinds = KindResolver(index, path)

	def fail(self, line, message):
		raise HeaderError(self.path, line, message)

	def property(self, decl: PropertyDecl):
		flags = spec.property_flags(decl.specifiers, self.path)
		if decl.type.is_reference:
			self.fail(decl.line, f"reference member '{decl.name}' cannot be a reflected property")
		if decl.type.is_const:
			self.fail(decl.line, f"const member '{decl.name}' cannot be a reflected property")
		if decl.bitfield:
			if decl.type.name not in ('uint8', 'uint16', 'uint32', 'bool') or decl.type.pointers or decl.type.args:
				self.fail(decl.line, f"bit-field '{decl.name}' must be a uint8, uint16, uint32 or bool flag")
			kind = Kind('Bool', 'FBoolPropertyParams', decl.type.name, 'FBoolProperty')
		else:
			kind = self.kinds.resolve(decl.type, decl.line, f"property '{decl.name}'")
		flags.add(ACCESS_FLAGS[decl.access])
		if decl.access == 'protected':
			# Scripts see protected members as protected.
			flags.add('CPF_Protected')
		if kind.gen in ('InlineMulticastDelegate',) and flags & {'CPF_Config'}:
			self.fail(decl.line, f"delegate '{decl.name}' cannot be stored in the configuration")
		if 'CPF_InstancedReference' in flags:
			if kind.is_container:
				flags -= INSTANCED
				flags.add('CPF_ContainsInstancedReference')
				for _, _, child in kind.children:
					if child.gen in ('Object',):
						child.flags |= INSTANCED
			elif kind.gen != 'Object':
				self.fail(decl.line, f"Instanced needs an object reference, not '{decl.name}'")
		return Record(decl.name, kind, flags | {f for f in kind.flags if f.startswith('CPF_')}, decl.line,
			bitfield=decl.bitfield, is_static_array=decl.is_static_array, cpp_name=decl.name)

	def properties(self, owner):
		records = []
		seen = set()
		for decl in owner.properties:
			if decl.name in seen:
				self.fail(decl.line, f"'{decl.name}' is declared twice in '{owner.name}'")
			seen.add(decl.name)
			records.append(self.property(decl))
		return records

	def parameter(self, param: ParamDecl, function_name):
		if param.specifiers is not None:
			spec.check_simple(param.specifiers, spec.PARAM_SPECIFIERS, 'parameter', self.path)
		if param.name == 'ReturnValue':
			self.fail(param.line, f"parameter of '{function_name}' cannot be named ReturnValue")
		what = f"parameter '{param.name}' of '{function_name}'"
		kind = self.kinds.resolve(param.type.value_type(), param.line, what, in_parameter=True)
		if kind.gen == 'InlineMulticastDelegate':
			self.fail(param.line, f"multicast delegate {what} cannot be passed to a reflected function")
		flags, by_reference = _param_flags(param.type, kind, param.specifiers)
		if kind.plain_enum and by_reference:
			self.fail(param.line, f"{what}: pass the plain enumeration by reference as TEnumAsByte<{kind.element}>&")
		return Record(param.name, kind, flags | {f for f in kind.flags if f.startswith('CPF_')}, param.line,
			by_reference=by_reference, cpp_name=param.name)

	def return_value(self, return_type, function_name, line):
		if return_type.is_reference:
			self.fail(line, f"'{function_name}' cannot return a reference to a script caller; return a value")
		kind = self.kinds.resolve(return_type.value_type(), line, f"return value of '{function_name}'",
			in_parameter=True)
		if kind.gen == 'InlineMulticastDelegate':
			self.fail(line, f"'{function_name}' cannot return a multicast delegate")
		flags = {'CPF_Parm', 'CPF_OutParm', 'CPF_ReturnParm'} | {f for f in kind.flags if f.startswith('CPF_')}
		if return_type.pointee_const:
			flags.add('CPF_ConstParm')
		return Record('ReturnValue', kind, flags, line, is_return=True, cpp_name='ReturnValue')

	def function(self, decl: FunctionDecl, owner: ClassDecl):
		path = self.path
		flags = spec.function_flags(decl.specifiers, path)
		native_event = decl.specifiers.has('BlueprintNativeEvent')
		implementable = decl.specifiers.has('BlueprintImplementableEvent')
		if native_event and implementable:
			self.fail(decl.line, f"'{decl.name}' cannot be both a BlueprintNativeEvent and a BlueprintImplementableEvent")
		if (native_event or implementable) and decl.is_static:
			self.fail(decl.line, f"event '{decl.name}' cannot be static")
		if (native_event or implementable) and decl.is_virtual:
			self.fail(decl.line, f"event '{decl.name}' must not be virtual; override {decl.name}_Implementation instead"
				if native_event else f"event '{decl.name}' must not be virtual")
		if decl.specifiers.has('Exec') and decl.is_static:
			self.fail(decl.line, f"Exec function '{decl.name}' cannot be static")
		params = [self.parameter(param, decl.name) for param in decl.params]
		names = set()
		for record in params:
			if record.name in names:
				self.fail(record.line, f"parameter '{record.name}' of '{decl.name}' is declared twice")
			names.add(record.name)
		if decl.return_type is not None:
			params.append(self.return_value(decl.return_type, decl.name, decl.line))
		if decl.specifiers.has('BlueprintPure') and decl.return_type is None and \
				not any('CPF_OutParm' in p.flags for p in params):
			self.fail(decl.line, f"BlueprintPure function '{decl.name}' has neither a return value nor an output")
		if not implementable:
			flags.add('FUNC_Native')
		if not (native_event or implementable):
			flags.add('FUNC_Final')
		if decl.is_static:
			flags.add('FUNC_Static')
		if decl.is_const:
			flags.add('FUNC_Const')
		if decl.has_api:
			flags.add('FUNC_RequiredAPI')
		flags.add(FUNCTION_ACCESS[decl.access])
		if any('CPF_OutParm' in p.flags and not p.is_return for p in params):
			flags.add('FUNC_HasOutParms')
		if any(p.default is not None for p in decl.params):
			flags.add('FUNC_HasDefaults')
		return Function(decl, owner, params, flags, native_event, implementable,
			decl.specifiers.has('CustomThunk'))

	def functions(self, owner):
		functions = []
		seen = set()
		for decl in owner.functions:
			if decl.name in seen:
				self.fail(decl.line, f"'{decl.name}' is declared twice in '{owner.name}': reflected functions cannot be overloaded")
			seen.add(decl.name)
			functions.append(self.function(decl, owner))
		return sorted(functions, key=lambda f: f.name.lower())

	def delegate(self, decl: DelegateDecl, module):
		if decl.specifiers is not None:
			spec.check_simple(decl.specifiers, spec.DELEGATE_SPECIFIERS, 'delegate', self.path)
		params = [self.parameter(param, decl.name) for param in decl.params]
		if decl.return_type is not None:
			params.append(self.return_value(decl.return_type, decl.name, decl.line))
		flags = {'FUNC_Public', 'FUNC_Delegate'}
		if decl.multicast:
			flags.add('FUNC_MulticastDelegate')
		if any('CPF_OutParm' in p.flags and not p.is_return for p in params):
			flags.add('FUNC_HasOutParms')
		return Delegate(decl, params, flags, module)
