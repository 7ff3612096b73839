"""Exec thunks (script entries) and native-event dispatchers."""


def _z(record):
	return f'Z_Param_Out_{record.name}' if record.by_reference else f'Z_Param_{record.name}'


def read_parameter(record):
	"""The P_GET_... line that reads one parameter from the frame."""
	kind = record.kind
	z = _z(record)
	if record.by_reference:
		if kind.gen == 'Bool':
			return f'P_GET_UBOOL_REF({z});'
		if kind.gen in ('Object',):
			if 'ObjectPtr' in kind.flags:
				return f'P_GET_OBJECT_REF_NO_PTR({kind.cpp},{z});'
			return f'P_GET_OBJECT_REF({kind.object_class},{z});'
		if kind.gen == 'Class':
			if kind.cpp == 'UClass*':
				return f'P_GET_OBJECT_REF(UClass,{z});'
			return f'P_GET_OBJECT_REF_NO_PTR({kind.cpp},{z});'
		if kind.gen == 'SoftObject':
			return f'P_GET_SOFTOBJECT_REF({kind.cpp},{z});'
		if kind.gen == 'SoftClass':
			return f'P_GET_SOFTCLASS_REF({kind.cpp},{z});'
		if kind.gen == 'WeakObject':
			return f'P_GET_WEAKOBJECT_REF({kind.cpp},{z});'
		if kind.gen == 'Struct':
			return f'P_GET_STRUCT_REF({kind.cpp},{z});'
		if kind.gen == 'Enum':
			return f'P_GET_ENUM_REF({kind.cpp},{z});'
		if kind.gen == 'Array':
			return f'P_GET_TARRAY_REF({kind.element},{z});'
		if kind.gen == 'Map':
			return f'P_GET_TMAP_REF({kind.key},{kind.element},{z});'
		return f'P_GET_PROPERTY_REF({kind.property_class},{z});'
	if kind.gen == 'Bool':
		return f'P_GET_UBOOL({z});'
	if kind.gen == 'Object':
		return f'P_GET_OBJECT({kind.object_class},{z});'
	if kind.gen == 'Class':
		return f'P_GET_OBJECT(UClass,{z});'
	if kind.gen == 'SoftObject':
		return f'P_GET_SOFTOBJECT({kind.cpp},{z});'
	if kind.gen == 'SoftClass':
		return f'P_GET_SOFTCLASS({kind.cpp},{z});'
	if kind.gen == 'WeakObject':
		return f'P_GET_WEAKOBJECT({kind.cpp},{z});'
	if kind.gen == 'Struct':
		return f'P_GET_STRUCT({kind.cpp},{z});'
	if kind.gen == 'Enum':
		return f'P_GET_ENUM({kind.cpp},{z});'
	if kind.gen == 'Array':
		return f'P_GET_TARRAY({kind.element},{z});'
	if kind.gen == 'Map':
		return f'P_GET_TMAP({kind.key},{kind.element},{z});'
	return f'P_GET_PROPERTY({kind.property_class},{z});'


def pass_parameter(record, convention):
	"""The argument expression handed to the body."""
	kind = record.kind
	z = _z(record)
	if record.by_reference:
		if kind.gen == 'Enum' or kind.gen == 'Byte' and kind.enum_decl is not None or kind.gen == 'Byte' and kind.element:
			return f'({kind.cpp}&)({z})'
		if kind.gen == 'Delegate':
			return f'({kind.cpp}&)({z})'
		return z
	if kind.gen == 'Byte' and kind.element:
		return f'{kind.element}({z})' if kind.plain_enum else f'{kind.cpp}({z})'
	if kind.gen == 'Delegate':
		return f'{kind.cpp}({z})'
	if convention.copy_inputs and kind.gen in ('Str', 'Array', 'Map'):
		return f'{kind.cpp}({z})'
	return z


def write_thunk(out, function, convention):
	owner = function.owner.name
	out.line(f'DEFINE_FUNCTION({owner}::exec{function.name})')
	out.open()
	for record in function.inputs:
		out.line(read_parameter(record))
	out.line('P_FINISH;')
	out.line('P_NATIVE_BEGIN;')
	arguments = ','.join(pass_parameter(record, convention) for record in function.inputs)
	target = function.name + '_Implementation' if function.is_native_event else function.name
	if function.decl.is_static:
		call = f'{owner}::{target}({arguments})'
	else:
		call = f'P_THIS->{target}({arguments})'
	result = function.return_record
	if result is not None:
		out.line(f'*({result.kind.cpp}*)Z_Param__Result={call};')
	else:
		out.line(f'{call};')
	out.line('P_NATIVE_END;')
	if convention.mark_object_outputs:
		marked = [r for r in function.inputs if r.by_reference and 'CPF_ConstParm' not in r.flags and
			r.kind.gen in ('Object', 'Class')]
		if marked:
			out.line('if (IsIncrementalReachabilityAnalysisPending())')
			out.open()
			for record in marked:
				out.line(f'UE::GC::MarkAsReachable({_z(record)});')
			out.close()
	out.close()


def native_signature(function, qualified):
	"""`R Class::Name(params) const` as the user declared it."""
	decl = function.decl
	params = ', '.join(f'{p.type.spelled()} {p.name}' for p in decl.params)
	result = decl.return_type.spelled() if decl.return_type is not None else 'void'
	name = f'{function.owner.name}::{decl.name}' if qualified else decl.name
	const = ' const' if decl.is_const else ''
	return f'{result} {name}({params}){const}'


def implementation_declaration(function):
	decl = function.decl
	params = ', '.join(f'{p.type.spelled()} {p.name}' for p in decl.params)
	result = decl.return_type.spelled() if decl.return_type is not None else 'void'
	const = ' const' if decl.is_const else ''
	return f'virtual {result} {decl.name}_Implementation({params}){const};'


def _fill_parms(out, function):
	for record in function.inputs:
		if record.kind.gen == 'Bool':
			out.line(f'Parms.{record.name}={record.name} ? true : false;')
		else:
			out.line(f'Parms.{record.name}={record.name};')


def _copy_back(out, function):
	for record in function.inputs:
		if 'CPF_OutParm' in record.flags and 'CPF_ConstParm' not in record.flags:
			out.line(f'{record.name}=Parms.{record.name};')


def write_event_body(out, function, name_constant):
	"""The native dispatcher of a native event, or the body of an implementable event."""
	decl = function.decl
	has_parms = bool(function.params)
	self_pointer = f'const_cast<{function.owner.name}*>(this)' if decl.is_const else 'this'
	out.line(native_signature(function, qualified=True))
	out.open()
	if has_parms:
		out.line(f'{function.parms_struct} Parms;')
		_fill_parms(out, function)
	parms = '&Parms' if has_parms else 'nullptr'
	if function.is_implementable_event:
		out.line(f'{self_pointer}->ProcessEvent(FindFunctionChecked({name_constant}),{parms});')
		_copy_back(out, function)
		if function.return_record is not None:
			out.line('return Parms.ReturnValue;')
		out.close()
		return
	out.line(f'UFunction* Func = FindFunctionChecked({name_constant});')
	out.line('if (!Func->GetOwnerClass()->HasAnyClassFlags(CLASS_Native))')
	out.open()
	out.line(f'{self_pointer}->ProcessEvent(Func,{parms});')
	_copy_back(out, function)
	if function.return_record is not None:
		out.line('return Parms.ReturnValue;')
	out.close()
	out.line('else')
	out.open()
	arguments = ','.join(p.name for p in decl.params)
	call = f'{decl.name}_Implementation({arguments})'
	out.line(f'return {call};' if function.return_record is not None else f'{call};')
	out.close()
	out.close()
