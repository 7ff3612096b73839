"""Writes `<Stem>.generated.h`, `<Stem>.gen.cpp` and the module's `<Module>.init.gen.cpp`."""

import specifiers as spec
from code_writer import CodeWriter
from declarations import ClassDecl, DelegateDecl, EnumDecl, StructDecl
from members import MemberResolver
from property_types import delegate_builder, enum_builder
from records import OBJECT_FLAGS, RecordSet
from thunks import implementation_declaration, write_event_body, write_thunk

BANNER = '// Reflection code written by the header tool from {source}; changes here are lost when it runs again.'


def package_name(module):
	return f'/Script/{module}'


def package_builder(module):
	return f'Z_Construct_UPackage__Script_{module}'


class HeaderModel:
	"""A parsed header with its members resolved."""

	def __init__(self, header, module, index, convention):
		self.header = header
		self.module = module
		self.index = index
		self.convention = convention
		resolver = MemberResolver(index, header.path)
		self.classes = []
		self.structs = []
		self.enums = []
		self.delegates = []
		for item in header.items:
			if isinstance(item, ClassDecl):
				spec.class_flags(item.specifiers, header.path)
				self.classes.append((item, resolver.properties(item), resolver.functions(item)))
			elif isinstance(item, StructDecl):
				spec.struct_flags(item.specifiers, header.path)
				if item.no_export and item.body_line:
					resolver.fail(item.body_line, f"NoExport structure '{item.name}' must not have GENERATED_BODY()")
				self.structs.append((item, resolver.properties(item)))
			elif isinstance(item, EnumDecl):
				spec.check_simple(item.specifiers, spec.ENUM_SPECIFIERS, 'enumeration', header.path)
				self.enums.append(item)
			elif isinstance(item, DelegateDecl):
				self.delegates.append(resolver.delegate(item, module))

	@property
	def file_id(self):
		return self.header.file_id

	def body_macro(self, line, suffix):
		return f'{self.file_id}_{line}_{suffix}'


def _object_forward_declarations(model):
	names = set()

	def visit(kind):
		if kind.object_class and kind.object_class not in ('UObject', 'UClass'):
			names.add(kind.object_class)
		for _, _, child in kind.children:
			visit(child)

	for _, properties, functions in model.classes:
		for function in functions:
			for record in function.params:
				visit(record.kind)
	for delegate in model.delegates:
		for record in delegate.params:
			visit(record.kind)
	own = {decl.name for decl, _, _ in model.classes}
	return sorted(names - own)


def write_generated_header(model):
	header = model.header
	module = model.module
	out = CodeWriter()
	guard = f'{module.upper()}_{header.stem}_generated_h'
	out.line(BANNER.format(source=header.include_path))
	out.blank()
	out.line('#include "UObject/ObjectMacros.h"')
	out.line('#include "UObject/ScriptMacros.h"')
	out.blank()
	out.line(f'#ifdef {guard}')
	out.line(f'#error "{header.stem}.generated.h already included, missing \'#pragma once\' in {header.stem}.h"')
	out.line('#endif')
	out.line(f'#define {guard}')
	out.blank()
	forwards = _object_forward_declarations(model)
	for name in forwards:
		out.line(f'class {name};')
	out.blank()
	for delegate in model.delegates:
		decl = delegate.decl
		wrapper = _delegate_wrapper_declaration(delegate)
		out.macro(model.body_macro(decl.line, 'DELEGATE'), [wrapper + ';'])
	for decl, properties, functions in model.classes:
		_write_class_macros(out, model, decl, functions)
	for decl, _ in model.structs:
		_write_struct_macros(out, model, decl)
	for enum in model.enums:
		_write_enum_declarations(out, model, enum)
	out.line('#undef CURRENT_FILE_ID')
	out.line(f'#define CURRENT_FILE_ID {model.file_id}')
	return out.text()


def _delegate_wrapper_declaration(delegate):
	decl = delegate.decl
	holder = 'const FMulticastScriptDelegate&' if decl.multicast else 'const FScriptDelegate&'
	params = [f'{holder} {decl.script_name}'] + [f'{p.type.spelled()} {p.name}' for p in decl.params]
	result = decl.return_type.spelled() if decl.return_type is not None else 'void'
	return f'{result} {decl.name}_DelegateWrapper({", ".join(params)})'


def _class_flags(decl, path):
	flags = spec.class_flags(decl.specifiers, path)
	if decl.has_api:
		flags.add('CLASS_RequiredAPI')
	return flags


def _constructor_call(decl):
	if decl.body_macro == 'GENERATED_UCLASS_BODY' or decl.has_initializer_constructor:
		return 'DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL'
	if decl.has_default_constructor:
		return 'DEFINE_DEFAULT_CONSTRUCTOR_CALL'
	return 'DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL'


def generates_constructor(decl):
	return decl.body_macro == 'GENERATED_BODY' and not decl.has_initializer_constructor and \
		not decl.has_default_constructor


def _write_class_macros(out, model, decl, functions):
	line = decl.body_line
	name = decl.name
	wrappers = []
	for function in functions:
		if function.is_native_event and f'{function.name}_Implementation' not in decl.declared_members:
			wrappers.append(implementation_declaration(function))
		if function.has_thunk:
			wrappers.append(f'DECLARE_FUNCTION(exec{function.name});')
	out.macro(model.body_macro(line, 'RPC_WRAPPERS_NO_PURE_DECLS'), wrappers or [''])
	flags = spec.spell(_class_flags(decl, model.header.path), spec.CLASS_ORDER, '0')
	inclass = [
		'private:',
		f'\tstatic void StaticRegisterNatives{name}();',
		f'\tfriend struct Z_Construct_UClass_{name}_Statics;',
		'public:',
		f'\tDECLARE_CLASS({name}, {decl.super_name}, COMPILED_IN_FLAGS({flags}), CASTCLASS_None, '
		f'TEXT("{package_name(model.module)}"), NO_API)',
	]
	within = decl.specifiers.value('Within')
	if within:
		inclass.append(f'\tDECLARE_WITHIN(U{within})')
	config = decl.specifiers.value('Config')
	if config:
		inclass.append(f'\tstatic const TCHAR* StaticConfigName() {{ return TEXT("{config}"); }}')
	out.macro(model.body_macro(line, 'INCLASS_NO_PURE_DECLS'), inclass)
	constructors = []
	if decl.body_macro == 'GENERATED_UCLASS_BODY':
		constructors.append(f'{name}(const FObjectInitializer& ObjectInitializer);')
	elif generates_constructor(decl):
		constructors.append(f'{name}(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());')
	constructors += [
		'private:',
		f'\t{name}({name}&&) = delete;',
		f'\t{name}(const {name}&) = delete;',
		'public:',
		f'\t{_constructor_call(decl)}({name})',
	]
	if not decl.has_destructor:
		constructors.append(f'\tvirtual ~{name}();')
	out.macro(model.body_macro(line, 'ENHANCED_CONSTRUCTORS'), constructors)
	parts = [
		model.body_macro(line, 'RPC_WRAPPERS_NO_PURE_DECLS'),
		model.body_macro(line, 'INCLASS_NO_PURE_DECLS'),
		model.body_macro(line, 'ENHANCED_CONSTRUCTORS'),
	]
	if decl.body_macro == 'GENERATED_UCLASS_BODY':
		out.macro(model.body_macro(line, 'GENERATED_BODY_LEGACY'), ['public:'] + parts + ['public:'])
	else:
		out.macro(model.body_macro(line, 'GENERATED_BODY'), ['public:'] + parts + ['private:'])
	out.line(f'template<> UClass* StaticClass<class {name}>();')
	out.blank()


def _write_struct_macros(out, model, decl):
	if decl.no_export:
		out.line(f'template<> UScriptStruct* StaticStruct<{decl.name}>();')
		out.blank()
		return
	body = [
		f'friend struct Z_Construct_UScriptStruct_{decl.name}_Statics;',
		'static class UScriptStruct* StaticStruct();',
	]
	if decl.super_name:
		body.append(f'typedef {decl.super_name} Super;')
	out.macro(model.body_macro(decl.body_line, 'GENERATED_BODY'), body)
	out.line(f'template<> UScriptStruct* StaticStruct<{decl.keyword} {decl.name}>();')
	out.blank()


def _write_enum_declarations(out, model, enum):
	upper = enum.name.upper()
	body = [f'op({enum.qualified(e.name)})' for e in enum.enumerators]
	out.macro(f'FOREACH_ENUM_{upper}(op)', body)
	if enum.form == 'EnumClass':
		underlying = f' : {enum.underlying}' if enum.underlying else ''
		out.line(f'enum class {enum.name}{underlying};')
	elif enum.form == 'Namespaced':
		out.line(f'namespace {enum.name} {{ enum Type{" : " + enum.underlying if enum.underlying else ""}; }}'
			if enum.underlying else f'// {enum.name}::Type has no fixed underlying type; StaticEnum is declared by its use')
	elif enum.underlying:
		out.line(f'enum {enum.name} : {enum.underlying};')
	if enum.form == 'EnumClass' or enum.underlying:
		out.line(f'template<> UEnum* StaticEnum<{enum.cpp_type}>();')
	else:
		out.line(f'// {enum.cpp_type} has no fixed underlying type, so it cannot be declared ahead of its definition.')
	out.blank()


def _write_function_builder(out, builder, statics):
	"""The function that makes the UFunction from its records once and hands it out after."""
	out.line(f'UFunction* {builder}()')
	out.open()
	out.line('static UFunction* ReturnFunction = nullptr;')
	out.line('if (!ReturnFunction)')
	out.open()
	out.line(f'UECodeGen_Private::ConstructUFunction(&ReturnFunction, {statics}::FuncParams);')
	out.close()
	out.line('return ReturnFunction;')
	out.close()


class SourceWriter:
	def __init__(self, model):
		self.model = model
		self.module = model.module
		self.out = CodeWriter()
		self.externs = set()
		self.asserts = []

	def note_kinds(self, records):
		for record in records:
			self._note_kind(record.kind)

	def _note_kind(self, kind):
		self.externs.update(kind.externs)
		for text in kind.asserts:
			if text not in self.asserts:
				self.asserts.append(text)
		for _, _, child in kind.children:
			self._note_kind(child)

	def write(self):
		model = self.model
		body = CodeWriter()
		self.body = body
		for delegate in model.delegates:
			self._delegate(delegate)
		for enum in model.enums:
			self._enum(enum)
		for decl, properties in model.structs:
			self._struct(decl, properties)
		for decl, _, functions in model.classes:
			for function in functions:
				self._function(function)
		for decl, properties, functions in model.classes:
			self._class(decl, properties, functions)
		self._registration()

		out = self.out
		out.line(BANNER.format(source=model.header.include_path))
		out.blank()
		out.line('#include "UObject/GeneratedCppIncludes.h"')
		out.line(f'#include "{model.header.include_path}"')
		out.blank()
		out.line('PRAGMA_DISABLE_DEPRECATION_WARNINGS')
		out.blank()
		out.line('// Cross-module references')
		self.externs.add(f'UPackage* {package_builder(self.module)}();')
		for declaration in sorted(self.externs):
			out.line(declaration)
		for text in self.asserts:
			out.line(text)
		out.blank()
		out.lines.extend(body.lines)
		out.blank()
		out.line('PRAGMA_ENABLE_DEPRECATION_WARNINGS')
		return out.text()

	def _write_parms_struct(self, struct_name, records, with_constructor):
		out = self.body
		if not records:
			return
		out.line(f'struct {struct_name}')
		out.open()
		for record in records:
			out.line(f'{record.kind.cpp} {record.name};')
		returns = [r for r in records if r.is_return]
		if with_constructor and returns:
			out.blank()
			out.line(f'{struct_name}()')
			out.line('\t: ReturnValue()')
			out.line('{')
			out.line('}')
		out.close('};')

	def _write_function_record(self, statics, records_set, parms_struct, name, outer, flags, records):
		out = self.body
		size = f'sizeof({parms_struct})' if records else '0'
		fields = [
			('OuterFunc', f'UECodeGen_Private::ObjectBuilder<{outer}>'),
			('SuperFunc', 'nullptr'),
			('NameUTF8', f'"{name}"'),
		] + records_set.array_fields() + [
			('StructureSize', size),
			('ObjectFlags', OBJECT_FLAGS),
			('FunctionFlags', f'(EFunctionFlags)({spec.spell(flags, spec.FUNC_ORDER, "FUNC_None")})'),
		]
		out.line(f'const UECodeGen_Private::FFunctionParams {statics}::FuncParams = {{')
		for key, value in fields:
			out.line(f'\t.{key} = {value},')
		out.line('};')

	def _records(self, statics, owner_type, records):
		records_set = RecordSet(statics, owner_type)
		for record in records:
			records_set.add(record)
		return records_set

	def _delegate(self, delegate):
		out = self.body
		decl = delegate.decl
		builder = delegate_builder(self.module, decl)
		statics = f'{builder}_Statics'
		self.note_kinds(delegate.params)
		self.externs.add(f'UFunction* {builder}();')
		out.line(f'// Begin Delegate {decl.name}')
		self._write_parms_struct(delegate.parms_struct, delegate.params, with_constructor=True)
		records = self._records(statics, delegate.parms_struct, delegate.params)
		out.line(f'struct {statics}')
		out.open()
		records.write_declarations(out)
		out.line('static const UECodeGen_Private::FFunctionParams FuncParams;')
		out.close('};')
		records.write_definitions(out)
		self._write_function_record(statics, records, delegate.parms_struct, f'{decl.script_name}__DelegateSignature',
			package_builder(self.module), delegate.flags, delegate.params)
		_write_function_builder(out, builder, statics)
		out.line(_delegate_wrapper_declaration(delegate))
		out.open()
		inputs = [r for r in delegate.params if not r.is_return]
		has_parms = bool(delegate.params)
		if has_parms:
			out.line(f'{delegate.parms_struct} Parms;')
			for record in inputs:
				if record.kind.gen == 'Bool':
					out.line(f'Parms.{record.name}={record.name} ? true : false;')
				else:
					out.line(f'Parms.{record.name}={record.name};')
		parms = '&Parms' if has_parms else 'nullptr'
		if decl.multicast:
			out.line(f'{decl.script_name}.ProcessMulticastDelegate<UObject>({parms});')
		else:
			out.line(f'{decl.script_name}.ProcessDelegate<UObject>({parms});')
		for record in inputs:
			if 'CPF_OutParm' in record.flags and 'CPF_ConstParm' not in record.flags:
				out.line(f'{record.name}=Parms.{record.name};')
		if decl.return_type is not None:
			out.line('return Parms.ReturnValue;')
		out.close()
		out.line(f'// End Delegate {decl.name}')
		out.blank()

	def _enum(self, enum):
		out = self.body
		module = self.module
		info = f'Z_Registration_Info_UEnum_{enum.name}'
		builder = enum_builder(module, enum)
		statics = f'{builder}_Statics'
		self.externs.add(f'UEnum* {builder}();')
		out.line(f'// Begin Enum {enum.name}')
		out.line(f'static FEnumRegistrationInfo {info};')
		out.line(f'static UEnum* {enum.name}_StaticEnum()')
		out.open()
		out.line(f'if (!{info}.OuterSingleton)')
		out.open()
		out.line(f'{info}.OuterSingleton = GetStaticEnum({builder}, (UObject*){package_builder(module)}(), '
			f'TEXT("{enum.name}"));')
		out.close()
		out.line(f'return {info}.OuterSingleton;')
		out.close()
		out.line(f'template<> UEnum* StaticEnum<{enum.cpp_type}>()')
		out.open()
		out.line(f'return {enum.name}_StaticEnum();')
		out.close()
		out.line(f'struct {statics}')
		out.open()
		out.line('static constexpr UECodeGen_Private::FEnumeratorParam Enumerators[] = {')
		for enumerator in enum.enumerators:
			out.line(f'\t{{ "{enum.registered_name(enumerator.name)}", (int64){enum.qualified(enumerator.name)} }},')
		out.line('};')
		out.line('static const UECodeGen_Private::FEnumParams EnumParams;')
		out.close('};')
		flags = 'EEnumFlags::Flags' if enum.specifiers.has('Flags') else 'EEnumFlags::None'
		fields = [
			('OuterFunc', f'UECodeGen_Private::ObjectBuilder<{package_builder(module)}>'),
			('DisplayNameFunc', 'nullptr'),
			('NameUTF8', f'"{enum.name}"'),
			('CppTypeUTF8', f'"{enum.cpp_type}"'),
			('EnumeratorParams', f'{statics}::Enumerators'),
			('ObjectFlags', OBJECT_FLAGS),
			('NumEnumerators', f'UE_ARRAY_COUNT({statics}::Enumerators)'),
			('EnumFlags', flags),
			('CppForm', f'(uint8)UEnum::ECppForm::{enum.form}'),
		]
		out.line(f'const UECodeGen_Private::FEnumParams {statics}::EnumParams = {{')
		for key, value in fields:
			out.line(f'\t.{key} = {value},')
		out.line('};')
		out.line(f'UEnum* {builder}()')
		out.open()
		out.line(f'if (!{info}.InnerSingleton)')
		out.open()
		out.line(f'UECodeGen_Private::ConstructUEnum({info}.InnerSingleton, {statics}::EnumParams);')
		out.close()
		out.line(f'return {info}.InnerSingleton;')
		out.close()
		out.line(f'// End Enum {enum.name}')
		out.blank()

	def _struct(self, decl, properties):
		out = self.body
		module = self.module
		name = decl.name
		info = f'Z_Registration_Info_UScriptStruct_{decl.script_name}'
		builder = f'Z_Construct_UScriptStruct_{name}'
		statics = f'{builder}_Statics'
		self.externs.add(f'UScriptStruct* {builder}();')
		if decl.super_name:
			self.externs.add(f'UScriptStruct* Z_Construct_UScriptStruct_{decl.super_name}();')
		self.note_kinds(properties)
		out.line(f'// Begin ScriptStruct {name}')
		out.line(f'static FStructRegistrationInfo {info};')
		if decl.no_export:
			out.line(f'template<> UScriptStruct* StaticStruct<{name}>()')
		else:
			out.line(f'class UScriptStruct* {name}::StaticStruct()')
		out.open()
		out.line(f'if (!{info}.OuterSingleton)')
		out.open()
		out.line(f'{info}.OuterSingleton = GetStaticStruct({builder}, (UObject*){package_builder(module)}(), '
			f'TEXT("{decl.script_name}"));')
		out.close()
		out.line(f'return {info}.OuterSingleton;')
		out.close()
		if not decl.no_export:
			out.line(f'template<> UScriptStruct* StaticStruct<{name}>()')
			out.open()
			out.line(f'return {name}::StaticStruct();')
			out.close()
		records = self._records(statics, name, properties)
		out.line(f'struct {statics}')
		out.open()
		out.line('static void* NewStructOps()')
		out.open()
		out.line(f'return (UScriptStruct::ICppStructOps*)new UScriptStruct::TCppStructOps<{name}>();')
		out.close()
		records.write_declarations(out)
		out.line('static const UECodeGen_Private::FStructParams StructParams;')
		out.close('};')
		records.write_definitions(out)
		flags = {'STRUCT_Native'} | spec.struct_flags(decl.specifiers, self.model.header.path)
		if decl.has_api:
			flags.add('STRUCT_RequiredAPI')
		fields = [
			('OuterFunc', f'UECodeGen_Private::ObjectBuilder<{package_builder(module)}>'),
			('SuperFunc', f'Z_Construct_UScriptStruct_{decl.super_name}' if decl.super_name else 'nullptr'),
			('StructOpsFunc', f'&{statics}::NewStructOps'),
			('NameUTF8', f'"{decl.script_name}"'),
		] + records.array_fields() + [
			('SizeOf', f'sizeof({name})'),
			('AlignOf', f'alignof({name})'),
			('ObjectFlags', OBJECT_FLAGS),
			('StructFlags', f'EStructFlags({spec.spell(flags, spec.STRUCT_ORDER, "STRUCT_NoFlags")})'),
		]
		out.line(f'const UECodeGen_Private::FStructParams {statics}::StructParams = {{')
		for key, value in fields:
			out.line(f'\t.{key} = {value},')
		out.line('};')
		out.line(f'UScriptStruct* {builder}()')
		out.open()
		out.line(f'if (!{info}.InnerSingleton)')
		out.open()
		out.line(f'UECodeGen_Private::ConstructUScriptStruct({info}.InnerSingleton, {statics}::StructParams);')
		out.close()
		out.line(f'return {info}.InnerSingleton;')
		out.close()
		out.line(f'// End ScriptStruct {name}')
		out.blank()

	def _function(self, function):
		out = self.body
		owner = function.owner.name
		name = function.name
		builder = f'Z_Construct_UFunction_{owner}_{name}'
		statics = f'{builder}_Statics'
		self.note_kinds(function.params)
		self.externs.add(f'UFunction* {builder}();')
		out.line(f'// Begin Class {owner} Function {name}')
		is_event = function.is_native_event or function.is_implementable_event
		name_constant = f'NAME_{owner}_{name}'
		if is_event:
			out.line(f'static FName {name_constant} = FName(TEXT("{name}"));')
		self._write_parms_struct(function.parms_struct, function.params, with_constructor=is_event)
		if is_event:
			write_event_body(out, function, name_constant)
		records = self._records(statics, function.parms_struct, function.params)
		out.line(f'struct {statics}')
		out.open()
		records.write_declarations(out)
		out.line('static const UECodeGen_Private::FFunctionParams FuncParams;')
		out.close('};')
		records.write_definitions(out)
		self._write_function_record(statics, records, function.parms_struct, name, f'Z_Construct_UClass_{owner}',
			function.flags, function.params)
		_write_function_builder(out, builder, statics)
		if function.has_thunk:
			write_thunk(out, function, self.model.convention)
		out.line(f'// End Class {owner} Function {name}')
		out.blank()

	def _class(self, decl, properties, functions):
		out = self.body
		module = self.module
		name = decl.name
		info = f'Z_Registration_Info_UClass_{name}'
		builder = f'Z_Construct_UClass_{name}'
		statics = f'{builder}_Statics'
		self.externs.add(f'UClass* {builder}();')
		self.externs.add(f'UClass* {builder}_NoRegister();')
		self.externs.add(f'UClass* Z_Construct_UClass_{decl.super_name}();')
		self.note_kinds(properties)
		out.line(f'// Begin Class {name}')
		out.line(f'void {name}::StaticRegisterNatives{name}()')
		out.open()
		natives = [f for f in functions if f.has_thunk]
		if natives:
			out.line(f'UClass* Class = {name}::StaticClass();')
			out.line('static const FNameNativePtrPair Funcs[] = {')
			for function in natives:
				out.line(f'\t{{ "{function.name}", &{name}::exec{function.name} }},')
			out.line('};')
			out.line('FNativeFunctionRegistrar::RegisterFunctions(Class, Funcs, UE_ARRAY_COUNT(Funcs));')
		out.close()
		out.line(f'IMPLEMENT_CLASS_NO_AUTO_REGISTRATION({name});')
		out.line(f'UClass* {builder}_NoRegister()')
		out.open()
		out.line(f'return {name}::StaticClass();')
		out.close()
		records = self._records(statics, name, properties)
		out.line(f'struct {statics}')
		out.open()
		records.write_declarations(out)
		out.line('static UObject* (*const DependentSingletons[])();')
		if functions:
			out.line('static constexpr FClassFunctionLinkInfo FuncInfo[] = {')
			for function in functions:
				out.line(f'\t{{ &Z_Construct_UFunction_{name}_{function.name}, "{function.name}" }},')
			out.line('};')
		out.line(f'static constexpr FCppClassTypeInfoStatic StaticCppClassTypeInfo = {{ TCppClassTypeTraits<{name}>::IsAbstract }};')
		out.line('static const UECodeGen_Private::FClassParams ClassParams;')
		out.close('};')
		records.write_definitions(out)
		out.line(f'UObject* (*const {statics}::DependentSingletons[])() = {{')
		out.line(f'\tUECodeGen_Private::ObjectBuilder<Z_Construct_UClass_{decl.super_name}>,')
		out.line(f'\tUECodeGen_Private::ObjectBuilder<{package_builder(module)}>,')
		out.line('};')
		config = decl.specifiers.value('Config')
		flags = spec.spell(_class_flags(decl, self.model.header.path), spec.CLASS_ORDER, '0')
		fields = [
			('ClassNoRegisterFunc', f'&{name}::StaticClass'),
			('ClassConfigNameUTF8', f'"{config}"' if config else 'nullptr'),
			('CppClassInfo', f'&{statics}::StaticCppClassTypeInfo'),
			('DependencySingletonFuncArray', f'{statics}::DependentSingletons'),
			('FunctionLinkArray', f'{statics}::FuncInfo' if functions else 'nullptr'),
		] + records.array_fields() + [
			('NumDependencySingletons', f'UE_ARRAY_COUNT({statics}::DependentSingletons)'),
			('NumFunctions', f'UE_ARRAY_COUNT({statics}::FuncInfo)' if functions else '0'),
			('ClassFlags', f'(EClassFlags)({flags})'),
		]
		out.line(f'const UECodeGen_Private::FClassParams {statics}::ClassParams = {{')
		for key, value in fields:
			out.line(f'\t.{key} = {value},')
		out.line('};')
		out.line(f'UClass* {builder}()')
		out.open()
		out.line(f'if (!{info}.OuterSingleton)')
		out.open()
		out.line(f'UECodeGen_Private::ConstructUClass({info}.OuterSingleton, {statics}::ClassParams);')
		out.close()
		out.line(f'return {info}.OuterSingleton;')
		out.close()
		out.line(f'template<> UClass* StaticClass<{name}>()')
		out.open()
		out.line(f'return {name}::StaticClass();')
		out.close()
		if generates_constructor(decl):
			out.line(f'{name}::{name}(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {{}}')
		if not decl.has_destructor:
			out.line(f'{name}::~{name}() {{}}')
		out.line(f'// End Class {name}')
		out.blank()

	def _registration(self):
		out = self.body
		model = self.model
		statics = f'Z_CompiledInDeferFile_{model.file_id}_Statics'
		out.line(f'// Begin Registration')
		out.line(f'struct {statics}')
		out.open()
		if model.enums:
			out.line('static constexpr FEnumRegisterCompiledInInfo EnumInfo[] = {')
			for enum in model.enums:
				out.line(f'\t{{ {enum.name}_StaticEnum, TEXT("{enum.name}"), &Z_Registration_Info_UEnum_{enum.name} }},')
			out.line('};')
		if model.structs:
			out.line('static constexpr FStructRegisterCompiledInInfo ScriptStructInfo[] = {')
			for decl, _ in model.structs:
				registrar = f'{decl.name}::StaticStruct' if not decl.no_export else f'StaticStruct<{decl.name}>'
				out.line(f'\t{{ {registrar}, Z_Construct_UScriptStruct_{decl.name}_Statics::NewStructOps, '
					f'TEXT("{decl.script_name}"), &Z_Registration_Info_UScriptStruct_{decl.script_name} }},')
			out.line('};')
		if model.classes:
			out.line('static constexpr FClassRegisterCompiledInInfo ClassInfo[] = {')
			for decl, _, _ in model.classes:
				out.line(f'\t{{ Z_Construct_UClass_{decl.name}, {decl.name}::StaticClass, TEXT("{decl.name}"), '
					f'&Z_Registration_Info_UClass_{decl.name} }},')
			out.line('};')
		out.close('};')
		args = [f'TEXT("{package_name(self.module)}")']
		for attribute, present in (('ClassInfo', model.classes), ('ScriptStructInfo', model.structs),
				('EnumInfo', model.enums)):
			if present:
				args.append(f'{statics}::{attribute}, UE_ARRAY_COUNT({statics}::{attribute})')
			else:
				args.append('nullptr, 0')
		out.line(f'static FRegisterCompiledInInfo Z_CompiledInDeferFile_{model.file_id}(')
		for index, arg in enumerate(args):
			out.line(f'\t{arg}{"," if index + 1 < len(args) else ");"}')
		out.line('// End Registration')


def write_gen_cpp(model):
	return SourceWriter(model).write()


def write_package(module, models, checksums):
	out = CodeWriter()
	builder = package_builder(module)
	info = f'Z_Registration_Info_UPackage__Script_{module}'
	out.line(BANNER.format(source=f'the reflected headers of {module}'))
	out.blank()
	out.line('#include "UObject/GeneratedCppIncludes.h"')
	out.blank()
	out.line('PRAGMA_DISABLE_DEPRECATION_WARNINGS')
	singletons = sorted(delegate_builder(module, delegate.decl) for model in models for delegate in model.delegates)
	for singleton in singletons:
		out.line(f'UFunction* {singleton}();')
	out.line(f'static FPackageRegistrationInfo {info};')
	out.line(f'UPackage* {builder}()')
	out.open()
	out.line(f'if (!{info}.OuterSingleton)')
	out.open()
	if singletons:
		out.line('static UObject* (*const SingletonFuncArray[])() = {')
		for singleton in singletons:
			out.line(f'\tUECodeGen_Private::ObjectBuilder<{singleton}>,')
		out.line('};')
	body_crc, declarations_crc = checksums
	fields = [
		('NameUTF8', f'"{package_name(module)}"'),
		('SingletonFuncArray', 'SingletonFuncArray' if singletons else 'nullptr'),
		('NumSingletons', 'UE_ARRAY_COUNT(SingletonFuncArray)' if singletons else '0'),
		('PackageFlags', 'PKG_CompiledIn'),
		('BodyCRC', f'0x{body_crc:08X}'),
		('DeclarationsCRC', f'0x{declarations_crc:08X}'),
	]
	out.line('static const UECodeGen_Private::FPackageParams PackageParams = {')
	for key, value in fields:
		out.line(f'\t.{key} = {value},')
	out.line('};')
	out.line(f'UECodeGen_Private::ConstructUPackage({info}.OuterSingleton, PackageParams);')
	out.close()
	out.line(f'return {info}.OuterSingleton;')
	out.close()
	out.line(f'static FRegisterCompiledInInfo Z_CompiledInDeferPackage_UPackage__Script_{module}({builder}, '
		f'TEXT("{package_name(module)}"), {info});')
	out.line('PRAGMA_ENABLE_DEPRECATION_WARNINGS')
	return out.text()
