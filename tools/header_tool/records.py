"""Writes property records: one constant aggregate per property, element and key before their container."""

import specifiers as spec

FIELD_ORDER = ['NameUTF8', 'RepNotifyFuncUTF8', 'PropertyFlags', 'Flags', 'ObjectFlags', 'ArrayDim', 'Offset',
	'ElementSize', 'SizeOfOuter', 'SetBitFunc', 'ClassFunc', 'MetaClassFunc', 'ScriptStructFunc', 'EnumFunc',
	'SignatureFunctionFunc', 'ArrayOps', 'MapOps']
OBJECT_FLAGS = 'RF_Public | RF_Transient | RF_MarkAsNative'


def gen_flags(kind, bitfield=False):
	if kind.gen.startswith('UECodeGen_Private::'):
		return kind.gen
	text = f'UECodeGen_Private::EPropertyGenFlags::{kind.gen}'
	if kind.gen == 'Bool' and not bitfield:
		text += ' | UECodeGen_Private::EPropertyGenFlags::NativeBool'
	if 'ObjectPtr' in kind.flags:
		text += ' | UECodeGen_Private::EPropertyGenFlags::ObjectPtr'
	return text


def cpf(flags):
	return spec.spell({f for f in flags if f.startswith('CPF_')}, spec.CPF_ORDER, 'CPF_None')


class RecordSet:
	"""The records of one owner (class, structure, function or delegate signature)."""

	def __init__(self, statics, owner_type):
		self.statics = statics  # name of the statics struct
		self.owner_type = owner_type  # C++ type whose members the records point into
		self.declarations = []  # lines inside the statics struct
		self.definitions = []  # blocks after it
		self.pointers = []  # variable names in record order

	def add(self, record):
		self._add(record.name, '', record.kind, record.flags, record.cpp_name, outer=True, bitfield=record.bitfield,
			is_static_array=record.is_static_array, rep_notify=None)

	def _add(self, name, suffix, kind, flags, member, outer, bitfield=False, is_static_array=False, rep_notify=None):
		variable = f'NewProp_{member}{suffix}'
		for child_suffix, name_suffix, child in kind.children:
			child_name = 'UnderlyingType' if name_suffix == 'UnderlyingType' else name + name_suffix
			self._add(child_name, suffix + child_suffix, child, set(child.flags), member, outer=False)
		fields = [
			('NameUTF8', f'"{name}"'),
			('PropertyFlags', cpf(flags)),
			('Flags', gen_flags(kind, bitfield)),
			('ObjectFlags', OBJECT_FLAGS),
			('ArrayDim', f'UECodeGen_Private::TArrayDim<decltype({self.owner_type}::{member})>::Value'
				if outer and is_static_array else '1'),
		]
		if kind.gen == 'Bool':
			element = 'bool' if not bitfield else kind.cpp
			fields.append(('ElementSize', f'sizeof({element})'))
			if outer:
				set_bit = f'{variable}_SetBit'
				self.declarations.append(f'static void {set_bit}(void* Obj);')
				self.definitions.append([
					f'UE_SETBIT_FUNCTION void {self.statics}::{set_bit}(void* Obj)',
					'{',
					f'\t(({self.owner_type}*)Obj)->{member} = 1;',
					'}',
				])
				fields.append(('SizeOfOuter', f'sizeof({self.owner_type})'))
				fields.append(('SetBitFunc', f'&{set_bit}'))
			else:
				fields.append(('SizeOfOuter', '0'))
				fields.append(('SetBitFunc', 'nullptr'))
		else:
			fields.append(('Offset', f'STRUCT_OFFSET({self.owner_type}, {member})' if outer else '0'))
		fields.extend(kind.fields)
		if kind.gen == 'Array':
			fields.append(('ArrayOps', f'&UECodeGen_Private::TScriptArrayOps<decltype({self.owner_type}::{member})>::Ops'))
		elif kind.gen == 'Map':
			fields.append(('MapOps', f'&UECodeGen_Private::TScriptMapOps<decltype({self.owner_type}::{member})>::Ops'))
		if rep_notify:
			fields.append(('RepNotifyFuncUTF8', f'"{rep_notify}"'))
		fields.sort(key=lambda item: FIELD_ORDER.index(item[0]))
		self.declarations.append(f'static const UECodeGen_Private::{kind.record} {variable};')
		block = [f'const UECodeGen_Private::{kind.record} {self.statics}::{variable} = {{']
		block.extend(f'\t.{key} = {value},' for key, value in fields)
		block.append('};')
		self.definitions.append(block)
		self.pointers.append(variable)

	def write_declarations(self, out):
		for line in self.declarations:
			out.line(line)
		if self.pointers:
			out.line('static const UECodeGen_Private::FPropertyParamsBase* const PropPointers[];')

	def write_definitions(self, out):
		for block in self.definitions:
			for line in block:
				out.line(line)
		if self.pointers:
			out.line(f'const UECodeGen_Private::FPropertyParamsBase* const {self.statics}::PropPointers[] = {{')
			for variable in self.pointers:
				out.line(f"\t&{self.statics}::{variable},")
			out.line('};')

	def array_fields(self):
		if not self.pointers:
			return [('PropertyArray', 'nullptr'), ('NumProperties', '0')]
		return [('PropertyArray', f'{self.statics}::PropPointers'),
			('NumProperties', f'UE_ARRAY_COUNT({self.statics}::PropPointers)')]
