// Reflection code written by the header tool from TypeKinds.h; changes here are lost when it runs again.

#include "UObject/ObjectMacros.h"
#include "UObject/ScriptMacros.h"

#ifdef GOLDEN_TypeKinds_generated_h
#error "TypeKinds.generated.h already included, missing '#pragma once' in TypeKinds.h"
#endif
#define GOLDEN_TypeKinds_generated_h

#define FID_Golden_TypeKinds_h_74_DELEGATE \
	void FOnTypeSignal_DelegateWrapper(const FMulticastScriptDelegate& OnTypeSignal);

#define FID_Golden_TypeKinds_h_75_DELEGATE \
	void FOnTypeValues_DelegateWrapper(const FMulticastScriptDelegate& OnTypeValues, int32 Count, const FString& Text);

#define FID_Golden_TypeKinds_h_76_DELEGATE \
	bool FTypeFilter_DelegateWrapper(const FScriptDelegate& TypeFilter, UObject* Candidate);

#define FID_Golden_TypeKinds_h_81_RPC_WRAPPERS_NO_PURE_DECLS \
	

#define FID_Golden_TypeKinds_h_81_INCLASS_NO_PURE_DECLS \
	private: \
		static void StaticRegisterNativesUTypeKinds(); \
		friend struct Z_Construct_UClass_UTypeKinds_Statics; \
	public: \
		DECLARE_CLASS(UTypeKinds, UObject, COMPILED_IN_FLAGS(CLASS_Abstract | CLASS_Transient | CLASS_NotPlaceable | CLASS_EditInlineNew | CLASS_MinimalAPI | CLASS_DefaultToInstanced), CASTCLASS_None, TEXT("/Script/Golden"), NO_API) \
		DECLARE_WITHIN(UEngine)

#define FID_Golden_TypeKinds_h_81_ENHANCED_CONSTRUCTORS \
	UTypeKinds(const FObjectInitializer& ObjectInitializer); \
	private: \
		UTypeKinds(UTypeKinds&&) = delete; \
		UTypeKinds(const UTypeKinds&) = delete; \
	public: \
		DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UTypeKinds) \
		virtual ~UTypeKinds();

#define FID_Golden_TypeKinds_h_81_GENERATED_BODY_LEGACY \
	public: \
	FID_Golden_TypeKinds_h_81_RPC_WRAPPERS_NO_PURE_DECLS \
	FID_Golden_TypeKinds_h_81_INCLASS_NO_PURE_DECLS \
	FID_Golden_TypeKinds_h_81_ENHANCED_CONSTRUCTORS \
	public:

template<> UClass* StaticClass<class UTypeKinds>();

#define FID_Golden_TypeKinds_h_44_GENERATED_BODY \
	friend struct Z_Construct_UScriptStruct_FTypeBase_Statics; \
	static class UScriptStruct* StaticStruct();

template<> UScriptStruct* StaticStruct<struct FTypeBase>();

#define FID_Golden_TypeKinds_h_53_GENERATED_BODY \
	friend struct Z_Construct_UScriptStruct_FTypeRow_Statics; \
	static class UScriptStruct* StaticStruct(); \
	typedef FTypeBase Super;

template<> UScriptStruct* StaticStruct<struct FTypeRow>();

#define FOREACH_ENUM_ETYPESCOPED(op) \
	op(ETypeScoped::Alpha) \
	op(ETypeScoped::Beta)

enum class ETypeScoped : uint8;
template<> UEnum* StaticEnum<ETypeScoped>();

#define FOREACH_ENUM_ETYPEPLAIN(op) \
	op(ETypePlain::TP_One) \
	op(ETypePlain::TP_Two)

// ETypePlain has no fixed underlying type, so it cannot be declared ahead of its definition.

#define FOREACH_ENUM_ETYPENAMESPACED(op) \
	op(ETypeNamespaced::Low) \
	op(ETypeNamespaced::High)

// ETypeNamespaced::Type has no fixed underlying type; StaticEnum is declared by its use
// ETypeNamespaced::Type has no fixed underlying type, so it cannot be declared ahead of its definition.

#define FOREACH_ENUM_ETYPEFLAGS(op) \
	op(ETypeFlags::None) \
	op(ETypeFlags::Bit)

enum class ETypeFlags : uint16;
template<> UEnum* StaticEnum<ETypeFlags>();

#undef CURRENT_FILE_ID
#define CURRENT_FILE_ID FID_Golden_TypeKinds_h
