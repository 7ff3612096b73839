// Reflection code written by the header tool from ParameterKinds.h; changes here are lost when it runs again.

#include "UObject/ObjectMacros.h"
#include "UObject/ScriptMacros.h"

#ifdef GOLDEN_ParameterKinds_generated_h
#error "ParameterKinds.generated.h already included, missing '#pragma once' in ParameterKinds.h"
#endif
#define GOLDEN_ParameterKinds_generated_h

// Each DECLARE_FUNCTION declares a static exec thunk, the entry point through which the script VM
// reaches the native function.
#define FID_Golden_ParameterKinds_h_35_RPC_WRAPPERS_NO_PURE_DECLS \
	DECLARE_FUNCTION(execInputs); \
	DECLARE_FUNCTION(execListObjects); \
	DECLARE_FUNCTION(execMakeRecord); \
	DECLARE_FUNCTION(execOutputs);

#define FID_Golden_ParameterKinds_h_35_INCLASS_NO_PURE_DECLS \
	private: \
		static void StaticRegisterNativesUParameterKinds(); \
		friend struct Z_Construct_UClass_UParameterKinds_Statics; \
	public: \
		DECLARE_CLASS(UParameterKinds, UObject, COMPILED_IN_FLAGS(0), CASTCLASS_None, TEXT("/Script/Golden"), NO_API)

// With both the move and the copy constructor deleted, an object cannot be duplicated or relocated
// by plain C++ code.
#define FID_Golden_ParameterKinds_h_35_ENHANCED_CONSTRUCTORS \
	private: \
		UParameterKinds(UParameterKinds&&) = delete; \
		UParameterKinds(const UParameterKinds&) = delete; \
	public: \
		DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UParameterKinds) \
		virtual ~UParameterKinds();

// GENERATED_BODY() forms this name from CURRENT_FILE_ID, its own __LINE__ (35) and a suffix, so
// moving the macro in the header means running the tool again. The closing private: gives back the
// default access of a class.
#define FID_Golden_ParameterKinds_h_35_GENERATED_BODY \
	public: \
	FID_Golden_ParameterKinds_h_35_RPC_WRAPPERS_NO_PURE_DECLS \
	FID_Golden_ParameterKinds_h_35_INCLASS_NO_PURE_DECLS \
	FID_Golden_ParameterKinds_h_35_ENHANCED_CONSTRUCTORS \
	private:

template<> UClass* StaticClass<class UParameterKinds>();

#define FID_Golden_ParameterKinds_h_25_GENERATED_BODY \
	friend struct Z_Construct_UScriptStruct_FParameterRecord_Statics; \
	static class UScriptStruct* StaticStruct();

template<> UScriptStruct* StaticStruct<struct FParameterRecord>();

// Applies op to one enumerator after another with no separator between them, so op must bring its
// own punctuation.
#define FOREACH_ENUM_EPARAMETERMODE(op) \
	op(EParameterMode::First) \
	op(EParameterMode::Second)

// The fixed uint8 type lets the enum be declared without its enumerators, which is enough for the
// specialization below.
enum class EParameterMode : uint8;
template<> UEnum* StaticEnum<EParameterMode>();

#define FOREACH_ENUM_EPARAMETERPLAIN(op) \
	op(EParameterPlain::PP_Off) \
	op(EParameterPlain::PP_On)

// EParameterPlain has no fixed underlying type, so it cannot be declared ahead of its definition.

#undef CURRENT_FILE_ID
#define CURRENT_FILE_ID FID_Golden_ParameterKinds_h
