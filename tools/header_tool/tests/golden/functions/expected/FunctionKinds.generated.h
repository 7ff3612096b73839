// Reflection code written by the header tool from FunctionKinds.h; changes here are lost when it runs again.

#include "UObject/ObjectMacros.h"
#include "UObject/ScriptMacros.h"

#ifdef GOLDEN_FunctionKinds_generated_h
#error "FunctionKinds.generated.h already included, missing '#pragma once' in FunctionKinds.h"
#endif
#define GOLDEN_FunctionKinds_generated_h

class UTexture2D;

// GetTexture_Implementation is the virtual body that a subclass can override, while the exec names
// are thunks called by the script VM.
#define FID_Golden_FunctionKinds_h_13_RPC_WRAPPERS_NO_PURE_DECLS \
	virtual UTexture2D* GetTexture_Implementation(); \
	DECLARE_FUNCTION(execGetTexture); \
	DECLARE_FUNCTION(execNotFromScripts); \
	DECLARE_FUNCTION(execPlain); \
	DECLARE_FUNCTION(execProtected); \
	DECLARE_FUNCTION(execPure); \
	DECLARE_FUNCTION(execStatic);

#define FID_Golden_FunctionKinds_h_13_INCLASS_NO_PURE_DECLS \
	private: \
		static void StaticRegisterNativesUFunctionKinds(); \
		friend struct Z_Construct_UClass_UFunctionKinds_Statics; \
	public: \
		DECLARE_CLASS(UFunctionKinds, UObject, COMPILED_IN_FLAGS(CLASS_Config | CLASS_RequiredAPI), CASTCLASS_None, TEXT("/Script/Golden"), NO_API) \
		static const TCHAR* StaticConfigName() { return TEXT("Game"); }

#define FID_Golden_FunctionKinds_h_13_ENHANCED_CONSTRUCTORS \
	UFunctionKinds(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get()); \
	private: \
		UFunctionKinds(UFunctionKinds&&) = delete; \
		UFunctionKinds(const UFunctionKinds&) = delete; \
	public: \
		DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UFunctionKinds) \
		virtual ~UFunctionKinds();

// Ends in private, so members written after GENERATED_BODY() get the usual default access of a
// class.
#define FID_Golden_FunctionKinds_h_13_GENERATED_BODY \
	public: \
	FID_Golden_FunctionKinds_h_13_RPC_WRAPPERS_NO_PURE_DECLS \
	FID_Golden_FunctionKinds_h_13_INCLASS_NO_PURE_DECLS \
	FID_Golden_FunctionKinds_h_13_ENHANCED_CONSTRUCTORS \
	private:

template<> UClass* StaticClass<class UFunctionKinds>();

#undef CURRENT_FILE_ID
#define CURRENT_FILE_ID FID_Golden_FunctionKinds_h
