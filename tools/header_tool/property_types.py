"""Maps C++ types of reflected members and parameters to property kinds.

A kind knows its record type, its generator flag, the records that must stand
before it (element, key, value, underlying byte), the builders it refers to,
and how an exec thunk reads, passes and returns a value of it.

Types are recognised by their spelling and by what the module itself declares.
Names from other modules are told apart by the engine's naming: `U`/`A`
pointers are objects, other `F` names are structures, `E` names are
enumerations. A bare `E` name from another module is taken for an enum class;
the generated code asserts that, since only the compiler can see it.
"""

from dataclasses import dataclass, field
from typing import Optional

from declarations import ClassDecl, CppType, DelegateDecl, EnumDecl, StructDecl
from diagnostics import HeaderError

NUMERIC = {
	'int8': ('Int8', 'FInt8Property', 'FInt8PropertyParams'),
	'int16': ('Int16', 'FInt16Property', 'FInt16PropertyParams'),
	'int32': ('Int', 'FIntProperty', 'FIntPropertyParams'),
	'int64': ('Int64', 'FInt64Property', 'FInt64PropertyParams'),
	'uint16': ('UInt16', 'FUInt16Property', 'FUInt16PropertyParams'),
	'uint32': ('UInt32', 'FUInt32Property', 'FUInt32PropertyParams'),
	'uint64': ('UInt64', 'FUInt64Property', 'FUInt64PropertyParams'),
	'float': ('Float', 'FFloatProperty', 'FFloatPropertyParams'),
	'double': ('Double', 'FDoubleProperty', 'FDoublePropertyParams'),
}
UNDERLYING_FLAGS = {
	'uint8': 'Byte', 'int8': 'Int8', 'uint16': 'UInt16', 'int16': 'Int16', 'uint32': 'UInt32', 'int32': 'Int',
	'uint64': 'UInt64', 'int64': 'Int64', None: 'Int',
}
TEXTUAL = {
	'FString': ('Str', 'FStrProperty', 'FStrPropertyParams'),
	'FName': ('Name', 'FNameProperty', 'FNamePropertyParams'),
	'FText': ('Text', 'FTextProperty', 'FTextPropertyParams'),
}
UNSUPPORTED_NAMES = {
	'int': 'int32', 'unsigned': 'uint32', 'long': 'int64', 'short': 'int16', 'char': 'uint8', 'size_t': 'uint64',
	'SIZE_T': 'uint64', 'wchar_t': 'FString', 'TCHAR': 'FString', 'signed': 'int32',
}
NEVER_REFLECTED = {'TSharedPtr', 'TSharedRef', 'TWeakPtr', 'TUniquePtr', 'TFunction', 'TFunctionRef', 'TOptional',
	'TPair', 'TTuple', 'TVariant', 'TSet', 'TScriptInterface', 'TLazyObjectPtr', 'TFieldPath', 'TStrongObjectPtr',
	'std'}
CONTAINERS = {'TArray', 'TMap'}
RECORD_OBJECT_FLAGS = 'RF_Public | RF_Transient | RF_MarkAsNative'


@dataclass
class Kind:
	gen: str
	record: str
	cpp: str  # value type as a local or a parameter-record member holds it
	property_class: str = ''
	fields: list = field(default_factory=list)  # (record field, expression)
	children: list = field(default_factory=list)  # (variable suffix, name suffix, Kind) in record order
	flags: set = field(default_factory=set)
	externs: set = field(default_factory=set)
	asserts: list = field(default_factory=list)
	element: str = ''  # element spelling for array macros; key and value for maps
	key: str = ''
	enum_decl: Optional[EnumDecl] = None
	object_class: str = ''
	plain_enum: bool = False

	@property
	def is_container(self):
		return self.gen in ('Array', 'Map')

	@property
	def binds_const_reference(self):
		"""Kinds whose `const T&` parameters the thunk binds by reference instead of copying."""
		return self.gen in ('Struct', 'Array', 'Map')


class TypeIndex:
	"""The reflected types that the module declares, by native name."""

	def __init__(self, module, headers):
		self.module = module
		self.enums = {}
		self.structs = {}
		self.classes = {}
		self.delegates = {}
		for header in headers:
			for item in header.items:
				if isinstance(item, EnumDecl):
					self.enums[item.name] = item
					if item.form == 'Namespaced':
						self.enums[item.cpp_type] = item
				elif isinstance(item, StructDecl):
					self.structs[item.name] = item
				elif isinstance(item, ClassDecl):
					self.classes[item.name] = item
				elif isinstance(item, DelegateDecl):
					self.delegates[item.name] = item


def enum_builder(module, enum):
	return f'Z_Construct_UEnum_{module}_{enum.name}'


def delegate_builder(module, delegate):
	return f'Z_Construct_UDelegateFunction_{module}_{delegate.script_name}__DelegateSignature'


class KindResolver:
	def __init__(self, index, path):
		self.index = index
		self.path = path

	def fail(self, line, message):
		raise HeaderError(self.path, line, message)

	def resolve(self, cpp_type, line, what, allow_container=True, in_parameter=False):
		"""The kind of a member or parameter of type `cpp_type` (references and const already noted by the caller)."""
		name = cpp_type.name
		spelled = cpp_type.spelled(with_const=False, with_reference=False)
		if name in UNSUPPORTED_NAMES:
			self.fail(line, f"type '{spelled}' of {what} cannot be reflected; use {UNSUPPORTED_NAMES[name]}")
		if name.split('::')[0] in NEVER_REFLECTED:
			self.fail(line, f"type '{spelled}' of {what} cannot be reflected")
		if cpp_type.pointers > 1:
			self.fail(line, f"pointer to pointer '{spelled}' of {what} cannot be reflected")
		if cpp_type.pointers == 1:
			return self._object_pointer(cpp_type, line, what)
		if name == 'void':
			self.fail(line, f"'void' is not a type for {what}")
		if name == 'bool':
			return Kind('Bool', 'FBoolPropertyParams', 'bool', 'FBoolProperty')
		if name == 'uint8':
			return Kind('Byte', 'FBytePropertyParams', 'uint8', 'FByteProperty', fields=[('EnumFunc', 'nullptr')])
		if name in NUMERIC:
			gen, property_class, record = NUMERIC[name]
			return Kind(gen, record, name, property_class)
		if name in TEXTUAL:
			gen, property_class, record = TEXTUAL[name]
			return Kind(gen, record, name, property_class)
		if name in ('TObjectPtr', 'TSubclassOf', 'TSoftObjectPtr', 'TSoftClassPtr', 'TWeakObjectPtr'):
			return self._object_wrapper(cpp_type, line, what)
		if name == 'TEnumAsByte':
			return self._enum_as_byte(cpp_type, line, what)
		if name in CONTAINERS:
			if not allow_container:
				self.fail(line, f"container '{spelled}' inside a container cannot be reflected ({what})")
			return self._container(cpp_type, line, what)
		if cpp_type.args:
			self.fail(line, f"template type '{spelled}' of {what} cannot be reflected")
		if name in self.index.delegates:
			return self._delegate(self.index.delegates[name], line, what)
		if name in self.index.enums:
			return self._enum(self.index.enums[name], cpp_type, line, what, in_parameter)
		if name in self.index.classes:
			self.fail(line, f"object type '{name}' of {what} must be held by pointer or TObjectPtr")
		if name in self.index.structs:
			return self._struct(name)
		leaf = name.split('::')[-1]
		if leaf.startswith('E') and len(leaf) > 1 and leaf[1].isupper() or name.endswith('::Type'):
			return self._foreign_enum(cpp_type, line, what)
		if leaf.startswith('F') and len(leaf) > 1 and leaf[1].isupper() and '::' not in name:
			return self._struct(name)
		if leaf[:1] in ('U', 'A') and len(leaf) > 1 and leaf[1].isupper():
			self.fail(line, f"object type '{name}' of {what} must be held by pointer or TObjectPtr")
		self.fail(line, f"type '{spelled}' of {what} cannot be reflected")

	def _class_func(self, class_name, line, what):
		if not (class_name[:1] in ('U', 'A') and len(class_name) > 1 and class_name[1].isupper()):
			self.fail(line, f"'{class_name}' of {what} is not a reflected object type")
		function = f'Z_Construct_UClass_{class_name}_NoRegister'
		return function, {f'UClass* {function}();'}

	def _object_pointer(self, cpp_type, line, what):
		name = cpp_type.name
		if cpp_type.args:
			self.fail(line, f"pointer to template type '{cpp_type.spelled()}' of {what} cannot be reflected")
		cpp = cpp_type.value_type().spelled(with_const=True)
		if name == 'UClass':
			function, externs = self._class_func('UClass', line, what)
			meta, meta_externs = self._class_func('UObject', line, what)
			return Kind('Class', 'FClassPropertyParams', cpp, 'FClassProperty',
				fields=[('ClassFunc', function), ('MetaClassFunc', meta)], externs=externs | meta_externs,
				object_class='UClass')
		function, externs = self._class_func(name, line, what)
		return Kind('Object', 'FObjectPropertyParams', cpp, 'FObjectPropertyBase', fields=[('ClassFunc', function)],
			externs=externs, object_class=name)

	def _single_class_arg(self, cpp_type, line, what):
		if len(cpp_type.args) != 1 or cpp_type.args[0].pointers or cpp_type.args[0].args:
			self.fail(line, f"'{cpp_type.spelled()}' of {what} needs one object class as its argument")
		return cpp_type.args[0].name

	def _object_wrapper(self, cpp_type, line, what):
		wrapper = cpp_type.name
		class_name = self._single_class_arg(cpp_type, line, what)
		cpp = cpp_type.value_type().spelled(with_const=False)
		function, externs = self._class_func(class_name, line, what)
		if wrapper == 'TObjectPtr':
			if class_name == 'UClass':
				meta, meta_externs = self._class_func('UObject', line, what)
				return Kind('Class', 'FClassPropertyParams', cpp, 'FClassProperty',
					fields=[('ClassFunc', function), ('MetaClassFunc', meta)], externs=externs | meta_externs,
					flags={'ObjectPtr'}, object_class='UClass')
			return Kind('Object', 'FObjectPropertyParams', cpp, 'FObjectPropertyBase', fields=[('ClassFunc', function)],
				externs=externs, flags={'ObjectPtr'}, object_class=class_name)
		if wrapper == 'TSubclassOf':
			class_function, class_externs = self._class_func('UClass', line, what)
			return Kind('Class', 'FClassPropertyParams', cpp, 'FClassProperty',
				fields=[('ClassFunc', class_function), ('MetaClassFunc', function)], externs=externs | class_externs,
				flags={'CPF_UObjectWrapper'}, object_class=class_name)
		if wrapper == 'TSoftObjectPtr':
			return Kind('SoftObject', 'FSoftObjectPropertyParams', cpp, 'FSoftObjectProperty',
				fields=[('ClassFunc', function)], externs=externs, flags={'CPF_UObjectWrapper'}, object_class=class_name)
		if wrapper == 'TSoftClassPtr':
			return Kind('SoftClass', 'FSoftClassPropertyParams', cpp, 'FSoftClassProperty',
				fields=[('MetaClassFunc', function)], externs=externs, flags={'CPF_UObjectWrapper'},
				object_class=class_name)
		return Kind('WeakObject', 'FWeakObjectPropertyParams', cpp, 'FWeakObjectProperty',
			fields=[('ClassFunc', function)], externs=externs, flags={'CPF_UObjectWrapper'}, object_class=class_name)

	def _enum_as_byte(self, cpp_type, line, what):
		if len(cpp_type.args) != 1 or cpp_type.args[0].pointers or cpp_type.args[0].args:
			self.fail(line, f"TEnumAsByte of {what} needs one enumeration as its argument")
		enum_name = cpp_type.args[0].name
		local = self.index.enums.get(enum_name)
		if local is not None and local.form == 'EnumClass':
			self.fail(line, f"TEnumAsByte<{enum_name}> of {what}: '{enum_name}' is an enum class; use it directly")
		enum_func, externs = self._enum_func(local, enum_name)
		return Kind('Byte', 'FBytePropertyParams', f'TEnumAsByte<{enum_name}>', 'FByteProperty',
			fields=[('EnumFunc', enum_func)], externs=externs, enum_decl=local, element=enum_name)

	def _enum_func(self, local, enum_name):
		if local is not None:
			function = enum_builder(self.index.module, local)
			return function, {f'UEnum* {function}();'}
		return f'StaticEnum<{enum_name}>', set()

	def _enum(self, enum, cpp_type, line, what, in_parameter):
		enum_func, externs = self._enum_func(enum, enum.cpp_type)
		if enum.form != 'EnumClass':
			if not in_parameter:
				self.fail(line, f"plain enumeration '{enum.cpp_type}' of {what} must be held as TEnumAsByte<{enum.cpp_type}>")
			return Kind('Byte', 'FBytePropertyParams', f'TEnumAsByte<{enum.cpp_type}>', 'FByteProperty',
				fields=[('EnumFunc', enum_func)], externs=externs, enum_decl=enum, plain_enum=True,
				element=enum.cpp_type)
		underlying = Kind(UNDERLYING_FLAGS[enum.underlying], 'FBytePropertyParams' if enum.underlying == 'uint8'
			else NUMERIC.get(enum.underlying or 'int32', NUMERIC['int32'])[2], enum.underlying or 'int32')
		if enum.underlying == 'uint8':
			underlying.fields = [('EnumFunc', 'nullptr')]
		return Kind('Enum', 'FEnumPropertyParams', enum.name, 'FEnumProperty', fields=[('EnumFunc', enum_func)],
			children=[('_Underlying', 'UnderlyingType', underlying)], externs=externs, enum_decl=enum,
			element=enum.name)

	def _foreign_enum(self, cpp_type, line, what):
		name = cpp_type.name
		if name.endswith('::Type'):
			self.fail(line, f"namespaced enumeration '{name}' of {what} must be held as TEnumAsByte<{name}>")
		underlying = Kind(f'UECodeGen_Private::TEnumUnderlyingGenFlags<{name}>::Value', 'FBytePropertyParams', '')
		underlying.fields = [('EnumFunc', 'nullptr')]
		return Kind('Enum', 'FEnumPropertyParams', name, 'FEnumProperty', fields=[('EnumFunc', f'StaticEnum<{name}>')],
			children=[('_Underlying', 'UnderlyingType', underlying)], element=name,
			asserts=[f'static_assert(UECodeGen_Private::TIsScopedEnum<{name}>::Value, "{name} is a plain '
				f'enumeration: hold it as TEnumAsByte<{name}>");'])

	def _struct(self, name):
		function = f'Z_Construct_UScriptStruct_{name}'
		return Kind('Struct', 'FStructPropertyParams', name, 'FStructProperty', fields=[('ScriptStructFunc', function)],
			externs={f'UScriptStruct* {function}();'}, element=name)

	def _delegate(self, delegate, line, what):
		function = delegate_builder(self.index.module, delegate)
		if delegate.multicast:
			return Kind('InlineMulticastDelegate', 'FMulticastDelegatePropertyParams', delegate.name,
				'FMulticastInlineDelegateProperty', fields=[('SignatureFunctionFunc', function)],
				externs={f'UFunction* {function}();'}, element=delegate.name)
		return Kind('Delegate', 'FDelegatePropertyParams', delegate.name, 'FDelegateProperty',
			fields=[('SignatureFunctionFunc', function)], externs={f'UFunction* {function}();'}, element=delegate.name)

	def _element(self, cpp_type, line, what):
		if cpp_type.is_reference or cpp_type.is_const:
			self.fail(line, f"container elements of {what} cannot be const or references")
		kind = self.resolve(cpp_type, line, what, allow_container=False)
		if kind.gen in ('InlineMulticastDelegate', 'Delegate'):
			self.fail(line, f"delegates inside containers cannot be reflected ({what})")
		return kind

	def _container(self, cpp_type, line, what):
		spelled = cpp_type.value_type().spelled(with_const=False)
		if cpp_type.name == 'TArray':
			if len(cpp_type.args) != 1:
				self.fail(line, f"TArray of {what} takes one element type (no allocator)")
			inner = self._element(cpp_type.args[0], line, what)
			return Kind('Array', 'FArrayPropertyParams', spelled, 'FArrayProperty',
				children=[('_Inner', '', inner)], externs=set(inner.externs), asserts=list(inner.asserts),
				element=cpp_type.args[0].spelled())
		if len(cpp_type.args) != 2:
			self.fail(line, f"TMap of {what} takes a key and a value type")
		key = self._element(cpp_type.args[0], line, what)
		value = self._element(cpp_type.args[1], line, what)
		if key.gen in ('Bool',):
			self.fail(line, f"bool cannot be a map key ({what})")
		return Kind('Map', 'FMapPropertyParams', spelled, 'FMapProperty',
			children=[('_ValueProp', '', value), ('_Key_KeyProp', '_Key', key)],
			externs=key.externs | value.externs, asserts=key.asserts + value.asserts,
			element=cpp_type.args[1].spelled(), key=cpp_type.args[0].spelled())
