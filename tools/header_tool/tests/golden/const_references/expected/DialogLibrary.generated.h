// Reflection code written by the header tool from DialogLibrary.h; changes here are lost when it runs again.

#include "UObject/ObjectMacros.h"
#include "UObject/ScriptMacros.h"

#ifdef SYSTEMDIALOGS_DialogLibrary_generated_h
#error "DialogLibrary.generated.h already included, missing '#pragma once' in DialogLibrary.h"
#endif
#define SYSTEMDIALOGS_DialogLibrary_generated_h

#define FID_SystemDialogs_DialogLibrary_h_18_RPC_WRAPPERS_NO_PURE_DECLS \
	DECLARE_FUNCTION(execOpen);

#define FID_SystemDialogs_DialogLibrary_h_18_INCLASS_NO_PURE_DECLS \
	private: \
		static void StaticRegisterNativesUDialogLibrary(); \
		friend struct Z_Construct_UClass_UDialogLibrary_Statics; \
	public: \
		DECLARE_CLASS(UDialogLibrary, UObject, COMPILED_IN_FLAGS(0), CASTCLASS_None, TEXT("/Script/SystemDialogs"), NO_API)

#define FID_SystemDialogs_DialogLibrary_h_18_ENHANCED_CONSTRUCTORS \
	UDialogLibrary(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get()); \
	private: \
		UDialogLibrary(UDialogLibrary&&) = delete; \
		UDialogLibrary(const UDialogLibrary&) = delete; \
	public: \
		DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UDialogLibrary) \
		virtual ~UDialogLibrary();

#define FID_SystemDialogs_DialogLibrary_h_18_GENERATED_BODY \
	public: \
	FID_SystemDialogs_DialogLibrary_h_18_RPC_WRAPPERS_NO_PURE_DECLS \
	FID_SystemDialogs_DialogLibrary_h_18_INCLASS_NO_PURE_DECLS \
	FID_SystemDialogs_DialogLibrary_h_18_ENHANCED_CONSTRUCTORS \
	private:

template<> UClass* StaticClass<class UDialogLibrary>();

#define FOREACH_ENUM_EDIALOGFLAGS(op) \
	op(EDialogFlags::Single) \
	op(EDialogFlags::Multiple)

// EDialogFlags has no fixed underlying type, so it cannot be declared ahead of its definition.

#undef CURRENT_FILE_ID
#define CURRENT_FILE_ID FID_SystemDialogs_DialogLibrary_h
