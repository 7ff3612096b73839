"""What the parser learns from a header: the reflected declarations, in the order they appear."""

from dataclasses import dataclass, field
from typing import Optional


@dataclass
class Specifiers:
	"""A parsed specifier list: `(A, B=X, C=(Y, Z), meta=(K=V))`."""
	items: list = field(default_factory=list)  # (key, value) in order; value is None, str or list
	meta: dict = field(default_factory=dict)
	line: int = 0

	def has(self, key):
		lowered = key.lower()
		return any(k.lower() == lowered for k, _ in self.items)

	def value(self, key):
		lowered = key.lower()
		for k, v in self.items:
			if k.lower() == lowered:
				return v
		return None

	def has_meta(self, key):
		lowered = key.lower()
		return any(k.lower() == lowered for k in self.meta)


@dataclass
class CppType:
	name: str  # the type's (possibly qualified) name: 'TArray', 'FString', 'EFoo::Type'
	args: list = field(default_factory=list)  # template arguments (CppType)
	is_const: bool = False
	pointers: int = 0
	is_reference: bool = False
	pointee_const: bool = False  # `const UFoo*`

	def spelled(self, with_const=True, with_reference=True):
		"""The type as C++ source, e.g. `const TArray<FString>&`."""
		text = self.name
		if self.args:
			text += '<' + ', '.join(arg.spelled() for arg in self.args) + '>'
		if self.pointers:
			if self.pointee_const and with_const:
				text = 'const ' + text
			text += '*' * self.pointers
			if self.is_const and with_const:
				text += ' const'
		elif self.is_const and with_const:
			text = 'const ' + text
		if self.is_reference and with_reference:
			text += '&'
		return text

	def value_type(self):
		"""The type a local or a parameter-record member holds: no reference, no top-level const."""
		return CppType(self.name, list(self.args), False, self.pointers, False, self.pointee_const if self.pointers else False)


@dataclass
class PropertyDecl:
	name: str
	type: CppType
	specifiers: Specifiers
	line: int
	access: str  # 'public', 'protected', 'private'
	bitfield: bool = False
	is_static_array: bool = False


@dataclass
class ParamDecl:
	name: str
	type: CppType
	line: int
	specifiers: Optional[Specifiers] = None  # UPARAM(...)
	default: Optional[str] = None


@dataclass
class FunctionDecl:
	name: str
	return_type: Optional[CppType]
	params: list
	specifiers: Specifiers
	line: int
	access: str
	is_static: bool = False
	is_const: bool = False
	is_virtual: bool = False
	has_api: bool = False


@dataclass
class ClassDecl:
	name: str
	super_name: str
	specifiers: Specifiers
	line: int
	has_api: bool = False
	body_macro: str = 'GENERATED_BODY'
	body_line: int = 0
	properties: list = field(default_factory=list)
	functions: list = field(default_factory=list)
	has_initializer_constructor: bool = False
	has_default_constructor: bool = False
	has_destructor: bool = False
	declared_members: set = field(default_factory=set)  # identifiers declared in the body

	@property
	def script_name(self):
		return self.name[1:]


@dataclass
class StructDecl:
	name: str
	super_name: Optional[str]
	specifiers: Specifiers
	line: int
	keyword: str = 'struct'
	has_api: bool = False
	body_line: int = 0
	properties: list = field(default_factory=list)

	@property
	def script_name(self):
		return self.name[1:] if self.name.startswith('F') else self.name

	@property
	def no_export(self):
		return self.specifiers.has('NoExport')


@dataclass
class Enumerator:
	name: str
	line: int


@dataclass
class EnumDecl:
	name: str  # registered name: the enum's, or the wrapping namespace's
	form: str  # 'Regular', 'Namespaced', 'EnumClass'
	underlying: Optional[str]
	enumerators: list
	specifiers: Specifiers
	line: int

	@property
	def cpp_type(self):
		return self.name + '::Type' if self.form == 'Namespaced' else self.name

	def qualified(self, enumerator):
		return f'{self.name}::{enumerator}'

	def registered_name(self, enumerator):
		return enumerator if self.form == 'Regular' else f'{self.name}::{enumerator}'


@dataclass
class DelegateDecl:
	name: str  # native name, FOnSomething
	multicast: bool
	params: list
	return_type: Optional[CppType]
	line: int
	specifiers: Optional[Specifiers] = None

	@property
	def script_name(self):
		return self.name[1:] if self.name.startswith('F') else self.name


@dataclass
class HeaderDecl:
	path: str  # as given, for messages
	include_path: str  # as the generated source includes it
	stem: str
	file_id: str
	items: list = field(default_factory=list)  # ClassDecl, StructDecl, EnumDecl, DelegateDecl in order

	def of(self, kind):
		return [item for item in self.items if isinstance(item, kind)]
