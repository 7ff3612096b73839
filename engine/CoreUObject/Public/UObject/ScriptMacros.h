/*
 * Turns the arguments of a script call into typed C++ locals inside an exec thunk. The macros
 * expect variables named Stack and Context in scope. Each reader hands the address of a local to
 * StepCompiledIn or StepCompiledInRef, which takes the next argument from script code or, without
 * code, from the property chain. A read moves that position on, so readers must stand in the
 * function's parameter order, one per parameter, with P_FINISH after the last.
 */
#pragma once

#include "UObject/Stack.h"

// The parameter readers of exec thunks. Inputs are read into locals that start in their default
// state; outputs and references are bound to the caller's variable when there is one.

#define P_GET_PROPERTY(PropertyType, ParamName)                                                           \
	PropertyType::TCppType ParamName = PropertyType::GetDefaultPropertyValue();                            \
	Stack.StepCompiledIn<PropertyType>(&ParamName);

// The reference binds to MostRecentPropertyAddress when the argument left one, else to the Temp
// local, so a write by the native function reaches the caller's variable or is dropped with Temp.
// Temp must stay in scope for as long as the reference is used.
#define P_GET_PROPERTY_REF(PropertyType, ParamName)                                                       \
	PropertyType::TCppType ParamName##Temp = PropertyType::GetDefaultPropertyValue();                      \
	PropertyType::TCppType& ParamName = Stack.StepCompiledInRef<PropertyType, PropertyType::TCppType>(&ParamName##Temp);

// For types whose default constructor sets a start value. A raw pointer or an enum would begin
// indeterminate here, so those take the ZEROED form.
#define PARAM_PASSED_BY_VAL(ParamName, PropertyType, ParamType) \
	ParamType ParamName;                                        \
	Stack.StepCompiledIn<PropertyType>(&ParamName);

#define PARAM_PASSED_BY_VAL_ZEROED(ParamName, PropertyType, ParamType) \
	ParamType ParamName = (ParamType)0;                                \
	Stack.StepCompiledIn<PropertyType>(&ParamName);

#define PARAM_PASSED_BY_REF(ParamName, PropertyType, ParamType) \
	ParamType ParamName##Temp;                                  \
	ParamType& ParamName = Stack.StepCompiledInRef<PropertyType, ParamType>(&ParamName##Temp);

#define PARAM_PASSED_BY_REF_ZEROED(ParamName, PropertyType, ParamType) \
	ParamType ParamName##Temp = (ParamType)0;                         \
	ParamType& ParamName = Stack.StepCompiledInRef<PropertyType, ParamType>(&ParamName##Temp);

// A bool is read as 32 bits that start at 0 and is true when not zero.
#define P_GET_UBOOL(ParamName)                    \
	uint32 ParamName##32 = 0;                     \
	bool ParamName = false;                       \
	Stack.StepCompiledIn<FBoolProperty>(&ParamName##32); \
	ParamName = !!ParamName##32;

#define P_GET_UBOOL_REF(ParamName) PARAM_PASSED_BY_REF_ZEROED(ParamName, FBoolProperty, bool)

#define P_GET_STRUCT(StructType, ParamName) PARAM_PASSED_BY_VAL(ParamName, FStructProperty, StructType)
#define P_GET_STRUCT_REF(StructType, ParamName) PARAM_PASSED_BY_REF(ParamName, FStructProperty, StructType)

#define P_GET_OBJECT(ObjectType, ParamName) PARAM_PASSED_BY_VAL_ZEROED(ParamName, FObjectPropertyBase, ObjectType*)
#define P_GET_OBJECT_REF(ObjectType, ParamName) PARAM_PASSED_BY_REF_ZEROED(ParamName, FObjectPropertyBase, ObjectType*)
// ObjectType is the whole type of the local; no '*' is added, and its default constructor supplies
// the start value.
#define P_GET_OBJECT_NO_PTR(ObjectType, ParamName) PARAM_PASSED_BY_VAL(ParamName, FObjectPropertyBase, ObjectType)
#define P_GET_OBJECT_REF_NO_PTR(ObjectType, ParamName) PARAM_PASSED_BY_REF(ParamName, FObjectPropertyBase, ObjectType)

#define P_GET_SOFTOBJECT(ObjectType, ParamName) PARAM_PASSED_BY_VAL(ParamName, FSoftObjectProperty, ObjectType)
#define P_GET_SOFTOBJECT_REF(ObjectType, ParamName) PARAM_PASSED_BY_REF(ParamName, FSoftObjectProperty, ObjectType)
#define P_GET_SOFTCLASS(ObjectType, ParamName) PARAM_PASSED_BY_VAL(ParamName, FSoftClassProperty, ObjectType)
#define P_GET_SOFTCLASS_REF(ObjectType, ParamName) PARAM_PASSED_BY_REF(ParamName, FSoftClassProperty, ObjectType)
#define P_GET_WEAKOBJECT(ObjectType, ParamName) PARAM_PASSED_BY_VAL(ParamName, FWeakObjectProperty, ObjectType)
#define P_GET_WEAKOBJECT_REF(ObjectType, ParamName) PARAM_PASSED_BY_REF(ParamName, FWeakObjectProperty, ObjectType)

#define P_GET_TARRAY(ElementType, ParamName) PARAM_PASSED_BY_VAL(ParamName, FArrayProperty, TArray<ElementType>)
#define P_GET_TARRAY_REF(ElementType, ParamName) PARAM_PASSED_BY_REF(ParamName, FArrayProperty, TArray<ElementType>)
#define P_GET_TMAP(KeyType, ValueType, ParamName) PARAM_PASSED_BY_VAL(ParamName, FMapProperty, UE_TMAP_TYPE(KeyType, ValueType))
#define P_GET_TMAP_REF(KeyType, ValueType, ParamName) PARAM_PASSED_BY_REF(ParamName, FMapProperty, UE_TMAP_TYPE(KeyType, ValueType))
// Keeps the comma of a map type inside parentheses. Written out, TMap<FName, int32> would split at
// its comma and give PARAM_PASSED_BY_VAL four arguments instead of three. It may stand below its
// users because macros expand at the point of use.
#define UE_TMAP_TYPE(KeyType, ValueType) TMap<KeyType, ValueType>

#define P_GET_ENUM(EnumType, ParamName) PARAM_PASSED_BY_VAL_ZEROED(ParamName, FEnumProperty, EnumType)
#define P_GET_ENUM_REF(EnumType, ParamName) PARAM_PASSED_BY_REF_ZEROED(ParamName, FEnumProperty, EnumType)

// Steps past the end of the parameter list of a script call.
#define P_FINISH Stack.Code += !!Stack.Code;

#define P_THIS_OBJECT (Context)
// An unchecked cast: Context must already be a ClassType.
#define P_THIS_CAST(ClassType) ((ClassType*)P_THIS_OBJECT)
// ThisClass is looked up where the macro is used, so the thunk must be in a scope that defines it.
#define P_THIS P_THIS_CAST(ThisClass)

#define P_NATIVE_BEGIN {
#define P_NATIVE_END }
