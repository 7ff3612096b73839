/*
 * Defines the flag sets, tag types and macros on which reflected classes are built. DECLARE_CLASS
 * gives a class its StaticClass, its Super and ThisClass names and its placement operators new;
 * IMPLEMENT_CLASS_NO_AUTO_REGISTRATION supplies the registrar behind StaticClass, which fills a
 * per-class singleton on first use and registers the name without its first letter, so UObject
 * becomes Object. The registrar also hands over InternalConstructor, through which an object is
 * later constructed in memory that already exists. The class must therefore offer
 * __DefaultConstructor, WithinClass, StaticConfigName, AddReferencedObjects and its
 * StaticRegisterNatives function before the registrar compiles.
 */
#pragma once

#include "CoreTypes.h"
#include "Containers/EnumAsByte.h"
#include "Misc/AssertionMacros.h"
#include "UObject/NameTypes.h"

#include <type_traits>

// Pointers and references are enough here, so these types stay incomplete; including their headers
// would form a circle, since those headers need these macros.
class UObject;
class UClass;
class UScriptStruct;
class UEnum;
class UFunction;
class UPackage;
class FObjectInitializer;
class FReferenceCollector;
struct FFrame;

// Bit operators for the engine's flag enumerations; each enumeration is a set of flags.
#define UE_DECLARE_FLAG_OPERATORS(Enum)                                                                                        \
	inline constexpr Enum operator|(Enum A, Enum B) { return Enum(std::underlying_type_t<Enum>(A) | std::underlying_type_t<Enum>(B)); } \
	inline constexpr Enum operator&(Enum A, Enum B) { return Enum(std::underlying_type_t<Enum>(A) & std::underlying_type_t<Enum>(B)); } \
	inline constexpr Enum operator^(Enum A, Enum B) { return Enum(std::underlying_type_t<Enum>(A) ^ std::underlying_type_t<Enum>(B)); } \
	inline constexpr Enum operator~(Enum A) { return Enum(~std::underlying_type_t<Enum>(A)); }                                   \
	inline Enum& operator|=(Enum& A, Enum B) { return A = A | B; }                                                               \
	inline Enum& operator&=(Enum& A, Enum B) { return A = A & B; }                                                               \
	inline Enum& operator^=(Enum& A, Enum B) { return A = A ^ B; }                                                               \
	inline constexpr bool operator!(Enum A) { return !std::underlying_type_t<Enum>(A); }

// The reflection markers; the header tool reads them, the compiler sees nothing.
#define UCLASS(...)
#define USTRUCT(...)
#define UENUM(...)
#define UPROPERTY(...)
#define UFUNCTION(...)
#define UPARAM(...)
#define UMETA(...)
#define UDELEGATE(...)
#define UINTERFACE(...)

#define BODY_MACRO_COMBINE_INNER(A, B, C, D) A##B##C##D
#define BODY_MACRO_COMBINE(A, B, C, D) BODY_MACRO_COMBINE_INNER(A, B, C, D)

// Each expands to the macro that the header tool wrote for the line it stands on.
#define GENERATED_BODY(...) BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _GENERATED_BODY)
// Works like GENERATED_BODY but picks the macro ending in _LEGACY. Both depend on the line number,
// so moving the marker without running the header tool again names a macro that does not exist,
// and compilation stops.
#define GENERATED_UCLASS_BODY(...) BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _GENERATED_BODY_LEGACY)
// __LINE__ is the line of the outermost macro call, so the extra step through GENERATED_BODY still
// yields the line where this marker stands.
#define GENERATED_USTRUCT_BODY(...) GENERATED_BODY()

#define PRAGMA_DISABLE_DEPRECATION_WARNINGS _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wdeprecated-declarations\"")
#define PRAGMA_ENABLE_DEPRECATION_WARNINGS _Pragma("GCC diagnostic pop")

#define NO_API
// Expands to offsetof, so a source that uses it needs the cstddef header.
#define STRUCT_OFFSET(Struct, Member) offsetof(Struct, Member)

// Set-bit functions write a flag through a zeroed stand-in of the owner, which has no object
// identity for the sanitizer's dynamic-type check to find.
#define UE_SETBIT_FUNCTION __attribute__((no_sanitize("vptr")))

// Public state of an object, one bit for each flag. The fixed int32 type lets combinations that
// have no name be held as valid values.
enum EObjectFlags : int32
{
	RF_NoFlags = 0x00000000,
	RF_Public = 0x00000001,
	RF_Standalone = 0x00000002,
	RF_MarkAsNative = 0x00000004,
	RF_Transactional = 0x00000008,
	RF_ClassDefaultObject = 0x00000010,
	RF_ArchetypeObject = 0x00000020,
	RF_Transient = 0x00000040,
	RF_MarkAsRootSet = 0x00000080,
	RF_TagGarbageTemp = 0x00000100,
	RF_NeedInitialization = 0x00000200,
	RF_NeedLoad = 0x00000400,
	RF_KeepForCooker = 0x00000800,
	RF_NeedPostLoad = 0x00001000,
	RF_NeedPostLoadSubobjects = 0x00002000,
	RF_NewerVersionExists = 0x00004000,
	RF_BeginDestroyed = 0x00008000,
	RF_FinishDestroyed = 0x00010000,
	RF_BeingRegenerated = 0x00020000,
	RF_DefaultSubObject = 0x00040000,
	RF_WasLoaded = 0x00080000,
	RF_TextExportTransient = 0x00100000,
	RF_LoadCompleted = 0x00200000,
	RF_InheritableComponentTemplate = 0x00400000,
	RF_DuplicateTransient = 0x00800000,
	RF_StrongRefOnFrame = 0x01000000,
	RF_NonPIEDuplicateTransient = 0x02000000,
	RF_WillBeLoaded = 0x08000000,
	RF_HasExternalPackage = 0x10000000,
	// Covers bits 0 to 28, which includes 0x04000000, a bit that no name here uses.
	RF_AllFlags = 0x1fffffff,
};
// For an unscoped enumeration the built-in operators would yield a plain integer that does not
// convert back. These return the enumeration itself, so Flags &= ~RF_Transient compiles without a
// cast.
UE_DECLARE_FLAG_OPERATORS(EObjectFlags)

#define RF_PropagateToSubObjects (RF_Public | RF_ArchetypeObject | RF_Transactional | RF_Transient)
#define GARBAGE_COLLECTION_KEEPFLAGS RF_NoFlags

enum class EInternalObjectFlags : int32
{
	// A set separate from EObjectFlags whose numbers overlap with it: bit 0 is ReachabilityFlag0
	// here and RF_Public there. Being a scoped enumeration, it cannot be mixed with the other set
	// unless someone casts.
	None = 0,
	ReachabilityFlag0 = 1 << 0,
	Garbage = 1 << 21,
	AsyncLoading = 1 << 24,
	Native = 1 << 25,
	Async = 1 << 26,
	Unreachable = 1 << 28,
	// The highest bit usable without touching the sign of the int32 underneath.
	RootSet = 1 << 30,
};
// A scoped enumeration has no bit operators of its own and does not convert to bool. The operator!
// defined here allows !(Flags & EInternalObjectFlags::RootSet) as a test for a missing flag.
UE_DECLARE_FLAG_OPERATORS(EInternalObjectFlags)

enum EClassFlags : uint32
{
	CLASS_None = 0x00000000u,
	// Not part of CLASS_Inherit, so a class derived from an abstract one, such as UObject, is not
	// abstract unless it states this itself.
	CLASS_Abstract = 0x00000001u,
	CLASS_DefaultConfig = 0x00000002u,
	CLASS_Config = 0x00000004u,
	CLASS_Transient = 0x00000008u,
	CLASS_Optional = 0x00000010u,
	CLASS_MatchedSerializers = 0x00000020u,
	CLASS_ProjectUserConfig = 0x00000040u,
	// Also left out of CLASS_Inherit: having a native super class does not by itself make a class
	// native.
	CLASS_Native = 0x00000080u,
	CLASS_NotPlaceable = 0x00000200u,
	CLASS_PerObjectConfig = 0x00000400u,
	CLASS_ReplicationDataIsSetUp = 0x00000800u,
	// Together with CLASS_CollapseCategories this is what CLASS_ScriptInherit adds to
	// CLASS_Inherit. A path that uses only CLASS_Inherit does not pass these two down.
	CLASS_EditInlineNew = 0x00001000u,
	CLASS_CollapseCategories = 0x00002000u,
	CLASS_Interface = 0x00004000u,
	CLASS_Const = 0x00010000u,
	CLASS_NeedsDeferredDependencyLoading = 0x00020000u,
	CLASS_CompiledFromBlueprint = 0x00040000u,
	CLASS_MinimalAPI = 0x00080000u,
	CLASS_RequiredAPI = 0x00100000u,
	CLASS_DefaultToInstanced = 0x00200000u,
	CLASS_TokenStreamAssembled = 0x00400000u,
	CLASS_HasInstancedReference = 0x00800000u,
	CLASS_Hidden = 0x01000000u,
	CLASS_Deprecated = 0x02000000u,
	CLASS_HideDropDown = 0x04000000u,
	CLASS_GlobalUserConfig = 0x08000000u,
	CLASS_Intrinsic = 0x10000000u,
	CLASS_Constructed = 0x20000000u,
	CLASS_ConfigDoNotCheckDefaults = 0x40000000u,
	// Takes bit 31, which is why the enumeration is unsigned: 0x80000000 does not fit an int32.
	CLASS_NewerVersionExists = 0x80000000u,
};
UE_DECLARE_FLAG_OPERATORS(EClassFlags)

// Flags a class takes over from its super class.
#define CLASS_Inherit                                                                                                    \
	(CLASS_Transient | CLASS_Optional | CLASS_DefaultConfig | CLASS_Config | CLASS_PerObjectConfig |                      \
		CLASS_ConfigDoNotCheckDefaults | CLASS_NotPlaceable | CLASS_Const | CLASS_HasInstancedReference | CLASS_Deprecated | \
		CLASS_DefaultToInstanced | CLASS_GlobalUserConfig | CLASS_ProjectUserConfig | CLASS_NeedsDeferredDependencyLoading)

// Flags a native class also takes over from its super class when its reflection code is written; the
// header tool sees one module at a time, so a super class in another module hands them over here.
#define CLASS_ScriptInherit (CLASS_Inherit | CLASS_EditInlineNew | CLASS_CollapseCategories)

#define COMPILED_IN_FLAGS(TStaticFlags) (EClassFlags)(TStaticFlags)

enum EClassCastFlags : uint64
{
	// One bit for each basic kind of type, so that a cast to such a kind can test a mask instead
	// of walking the chain of super classes. A class without a bit of its own passes
	// CASTCLASS_None to DECLARE_CLASS, as UObject does.
	CASTCLASS_None = 0x0000000000000000ull,
	CASTCLASS_UField = 0x0000000000000001ull,
	CASTCLASS_FInt8Property = 0x0000000000000002ull,
	CASTCLASS_UEnum = 0x0000000000000004ull,
	CASTCLASS_UStruct = 0x0000000000000008ull,
	CASTCLASS_UScriptStruct = 0x0000000000000010ull,
	CASTCLASS_UClass = 0x0000000000000020ull,
	// Property kinds share the numbering with the object kinds, so a new kind of either sort needs
	// a bit that is free in the whole list.
	CASTCLASS_FByteProperty = 0x0000000000000040ull,
	CASTCLASS_FIntProperty = 0x0000000000000080ull,
	CASTCLASS_FFloatProperty = 0x0000000000000100ull,
	CASTCLASS_FUInt64Property = 0x0000000000000200ull,
	CASTCLASS_FClassProperty = 0x0000000000000400ull,
	CASTCLASS_FUInt32Property = 0x0000000000000800ull,
	CASTCLASS_FInterfaceProperty = 0x0000000000001000ull,
	CASTCLASS_FNameProperty = 0x0000000000002000ull,
	CASTCLASS_FStrProperty = 0x0000000000004000ull,
	CASTCLASS_FProperty = 0x0000000000008000ull,
	CASTCLASS_FObjectProperty = 0x0000000000010000ull,
	CASTCLASS_FBoolProperty = 0x0000000000020000ull,
	CASTCLASS_FUInt16Property = 0x0000000000040000ull,
	CASTCLASS_UFunction = 0x0000000000080000ull,
	CASTCLASS_FStructProperty = 0x0000000000100000ull,
	CASTCLASS_FArrayProperty = 0x0000000000200000ull,
	CASTCLASS_FInt64Property = 0x0000000000400000ull,
	CASTCLASS_FDelegateProperty = 0x0000000000800000ull,
	CASTCLASS_FNumericProperty = 0x0000000001000000ull,
	CASTCLASS_FMulticastDelegateProperty = 0x0000000002000000ull,
	CASTCLASS_FObjectPropertyBase = 0x0000000004000000ull,
	CASTCLASS_FWeakObjectProperty = 0x0000000008000000ull,
	CASTCLASS_FLazyObjectProperty = 0x0000000010000000ull,
	CASTCLASS_FSoftObjectProperty = 0x0000000020000000ull,
	CASTCLASS_FTextProperty = 0x0000000040000000ull,
	CASTCLASS_FInt16Property = 0x0000000080000000ull,
	CASTCLASS_FDoubleProperty = 0x0000000100000000ull,
	CASTCLASS_FSoftClassProperty = 0x0000000200000000ull,
	CASTCLASS_UPackage = 0x0000000400000000ull,
	CASTCLASS_UDelegateFunction = 0x0000100000000000ull,
	CASTCLASS_FMapProperty = 0x0000400000000000ull,
	CASTCLASS_FSetProperty = 0x0000800000000000ull,
	CASTCLASS_FEnumProperty = 0x0001000000000000ull,
	CASTCLASS_FMulticastInlineDelegateProperty = 0x0004000000000000ull,
	// Sets all 64 bits, including those without a name, so it must not be used to count or list
	// the kinds.
	CASTCLASS_AllFlags = 0xFFFFFFFFFFFFFFFFull,
};
UE_DECLARE_FLAG_OPERATORS(EClassCastFlags)

enum EPropertyFlags : uint64
{
	// Describes both members and function parameters; CPF_ParmFlags picks out the bits that
	// concern parameters. The set needs 64 bits because its names go past bit 31.
	CPF_None = 0,
	CPF_Edit = 0x0000000000000001ull,
	CPF_ConstParm = 0x0000000000000002ull,
	CPF_BlueprintVisible = 0x0000000000000004ull,
	CPF_ExportObject = 0x0000000000000008ull,
	CPF_BlueprintReadOnly = 0x0000000000000010ull,
	CPF_Net = 0x0000000000000020ull,
	CPF_EditFixedSize = 0x0000000000000040ull,
	CPF_Parm = 0x0000000000000080ull,
	CPF_OutParm = 0x0000000000000100ull,
	// States that zeroed memory is already a valid value, so construction can be a memory clear.
	// Setting it on a type whose default is not all zero bits gives wrong initial values.
	CPF_ZeroConstructor = 0x0000000000000200ull,
	// Used along with CPF_Parm and CPF_OutParm for a return value, 0x80 + 0x100 + 0x400 = 0x580.
	// Code that looks for output parameters by CPF_OutParm alone therefore meets the return value
	// too.
	CPF_ReturnParm = 0x0000000000000400ull,
	CPF_DisableEditOnTemplate = 0x0000000000000800ull,
	CPF_NonNullable = 0x0000000000001000ull,
	CPF_Transient = 0x0000000000002000ull,
	CPF_Config = 0x0000000000004000ull,
	CPF_RequiredParm = 0x0000000000008000ull,
	CPF_DisableEditOnInstance = 0x0000000000010000ull,
	CPF_EditConst = 0x0000000000020000ull,
	CPF_GlobalConfig = 0x0000000000040000ull,
	CPF_InstancedReference = 0x0000000000080000ull,
	CPF_DuplicateTransient = 0x0000000000200000ull,
	CPF_SaveGame = 0x0000000001000000ull,
	CPF_NoClear = 0x0000000002000000ull,
	CPF_ReferenceParm = 0x0000000008000000ull,
	CPF_BlueprintAssignable = 0x0000000010000000ull,
	CPF_Deprecated = 0x0000000020000000ull,
	// Allows a value to be copied as raw bytes, which holds only for types that own nothing.
	CPF_IsPlainOldData = 0x0000000040000000ull,
	CPF_RepSkip = 0x0000000080000000ull,
	CPF_RepNotify = 0x0000000100000000ull,
	CPF_Interp = 0x0000000200000000ull,
	CPF_NonTransactional = 0x0000000400000000ull,
	CPF_EditorOnly = 0x0000000800000000ull,
	// Lets destruction be skipped; on a type that owns memory, such as a string, the flag would
	// leak it.
	CPF_NoDestructor = 0x0000001000000000ull,
	CPF_AutoWeak = 0x0000004000000000ull,
	CPF_ContainsInstancedReference = 0x0000008000000000ull,
	CPF_AssetRegistrySearchable = 0x0000010000000000ull,
	CPF_SimpleDisplay = 0x0000020000000000ull,
	CPF_AdvancedDisplay = 0x0000040000000000ull,
	// A different bit from CPF_NativeAccessSpecifierProtected below; testing one says nothing
	// about the other.
	CPF_Protected = 0x0000080000000000ull,
	CPF_BlueprintCallable = 0x0000100000000000ull,
	CPF_BlueprintAuthorityOnly = 0x0000200000000000ull,
	CPF_TextExportTransient = 0x0000400000000000ull,
	CPF_NonPIEDuplicateTransient = 0x0000800000000000ull,
	CPF_ExposeOnSpawn = 0x0001000000000000ull,
	CPF_PersistentInstance = 0x0002000000000000ull,
	CPF_UObjectWrapper = 0x0004000000000000ull,
	CPF_HasGetValueTypeHash = 0x0008000000000000ull,
	// This and the next two record the C++ access of the member. They are separate bits, not a
	// number, so changing the access means clearing CPF_NativeAccessSpecifiers before setting the
	// new one.
	CPF_NativeAccessSpecifierPublic = 0x0010000000000000ull,
	CPF_NativeAccessSpecifierProtected = 0x0020000000000000ull,
	CPF_NativeAccessSpecifierPrivate = 0x0040000000000000ull,
	CPF_SkipSerialization = 0x0080000000000000ull,
};
UE_DECLARE_FLAG_OPERATORS(EPropertyFlags)

#define CPF_NativeAccessSpecifiers (CPF_NativeAccessSpecifierPublic | CPF_NativeAccessSpecifierProtected | CPF_NativeAccessSpecifierPrivate)
#define CPF_ParmFlags (CPF_Parm | CPF_OutParm | CPF_ReturnParm | CPF_RequiredParm | CPF_ReferenceParm | CPF_ConstParm)

enum EFunctionFlags : uint32
{
	FUNC_None = 0x00000000u,
	FUNC_Final = 0x00000001u,
	FUNC_RequiredAPI = 0x00000002u,
	FUNC_BlueprintAuthorityOnly = 0x00000004u,
	FUNC_BlueprintCosmetic = 0x00000008u,
	// Marks a networked function in general; FUNC_NetServer, FUNC_NetClient and FUNC_NetMulticast
	// add where it runs, and FUNC_NetReliable how it is delivered.
	FUNC_Net = 0x00000040u,
	FUNC_NetReliable = 0x00000080u,
	FUNC_NetRequest = 0x00000100u,
	FUNC_Exec = 0x00000200u,
	// Missing from FUNC_FuncInherit, so content that overrides a native function does not take
	// over the claim to have a native body.
	FUNC_Native = 0x00000400u,
	FUNC_Event = 0x00000800u,
	FUNC_NetResponse = 0x00001000u,
	FUNC_Static = 0x00002000u,
	FUNC_NetMulticast = 0x00004000u,
	FUNC_UbergraphFunction = 0x00008000u,
	FUNC_MulticastDelegate = 0x00010000u,
	// Shares the mask FUNC_AccessSpecifiers with the next two: 0x20000 + 0x40000 + 0x80000 =
	// 0xE0000. Clear that mask before setting another access.
	FUNC_Public = 0x00020000u,
	FUNC_Private = 0x00040000u,
	FUNC_Protected = 0x00080000u,
	FUNC_Delegate = 0x00100000u,
	FUNC_NetServer = 0x00200000u,
	FUNC_HasOutParms = 0x00400000u,
	FUNC_HasDefaults = 0x00800000u,
	FUNC_NetClient = 0x01000000u,
	FUNC_DLLImport = 0x02000000u,
	FUNC_BlueprintCallable = 0x04000000u,
	FUNC_BlueprintEvent = 0x08000000u,
	FUNC_BlueprintPure = 0x10000000u,
	FUNC_EditorOnly = 0x20000000u,
	FUNC_Const = 0x40000000u,
	FUNC_NetValidate = 0x80000000u,
	FUNC_AllFlags = 0xFFFFFFFFu,
};
UE_DECLARE_FLAG_OPERATORS(EFunctionFlags)

// Flags an overriding content function takes over from the function it overrides.
#define FUNC_FuncInherit (FUNC_Exec | FUNC_Event | FUNC_BlueprintCallable | FUNC_BlueprintEvent | FUNC_BlueprintAuthorityOnly | FUNC_BlueprintCosmetic | FUNC_Const)
#define FUNC_AccessSpecifiers (FUNC_Public | FUNC_Private | FUNC_Protected)

enum EStructFlags : int32
{
	STRUCT_NoFlags = 0x00000000,
	STRUCT_Native = 0x00000001,
	STRUCT_IdenticalNative = 0x00000002,
	STRUCT_HasInstancedReference = 0x00000004,
	STRUCT_NoExport = 0x00000008,
	STRUCT_Atomic = 0x00000010,
	// Not in STRUCT_Inherit, so a derived structure has to be marked itself.
	STRUCT_Immutable = 0x00000020,
	STRUCT_AddStructReferencedObjects = 0x00000040,
	STRUCT_RequiredAPI = 0x00000200,
	STRUCT_CopyNative = 0x00001000,
	// This flag and the next two depend on all members of the structure. A derived structure may
	// add a string or an array, so they are not inherited and have to be worked out for each type.
	STRUCT_IsPlainOldData = 0x00002000,
	STRUCT_NoDestructor = 0x00004000,
	STRUCT_ZeroConstructor = 0x00008000,
	// With the import flag below, the counterpart of the WithExportTextItem and WithImportTextItem
	// type traits: the structure has its own text form in place of the member list.
	STRUCT_ExportTextItemNative = 0x00010000,
	STRUCT_ImportTextItemNative = 0x00020000,
	// Comes to 0x4 + 0x10 = 0x14. An instanced reference in the super structure is also inside the
	// derived one, so that flag has to travel down.
	STRUCT_Inherit = STRUCT_HasInstancedReference | STRUCT_Atomic,
};
UE_DECLARE_FLAG_OPERATORS(EStructFlags)

enum EPackageFlags : uint32
{
	PKG_None = 0x00000000u,
	PKG_NewlyCreated = 0x00000001u,
	PKG_ClientOptional = 0x00000002u,
	PKG_ServerSideOnly = 0x00000004u,
	PKG_CompiledIn = 0x00000010u,
	PKG_ContainsScript = 0x00200000u,
	// Listed out of numeric order; compare with the values above before giving a new flag a bit.
	PKG_RuntimeGenerated = 0x00008000u,
};
UE_DECLARE_FLAG_OPERATORS(EPackageFlags)

enum class EEnumFlags : uint8
{
	None = 0,
	// The enumerators are bits meant to be combined, so a value may match no single enumerator.
	Flags = 0x00000001,
	NewerVersionExists = 0x00000002,
};
UE_DECLARE_FLAG_OPERATORS(EEnumFlags)

// Text import and export flags.
enum EPropertyPortFlags : uint32
{
	// No flag operators are declared for this set, so PPF_Delimited | PPF_Copy gives a plain
	// unsigned number, 0x402. Keep combinations in a uint32 or cast them back.
	PPF_None = 0x00000000u,
	PPF_Localized = 0x00000001u,
	PPF_Delimited = 0x00000002u,
	PPF_CheckReferences = 0x00000004u,
	PPF_ExportsNotFullyQualified = 0x00000008u,
	PPF_AttemptNonQualifiedSearch = 0x00000010u,
	PPF_RestrictImportTypes = 0x00000020u,
	PPF_Copy = 0x00000400u,
	PPF_SimpleObjectText = 0x00000200u,
	PPF_SerializedAsImportText = 0x00080000u,
};

// A tag that selects overloads of operator new in DECLARE_CLASS. Passed by value it allocates
// memory for the class; passed as a pointer it means that the memory exists, and the same address
// comes back.
enum EInternal
{
	EC_InternalUseOnlyConstructor
};

// A tag that tells the UObject constructor taking initial flags apart from its other constructors.
enum EStaticConstructor
{
	EC_StaticConstructor
};

// One fixed name for the result pointer, so that macros used inside a native function body can
// refer to it without being told.
#define RESULT_PARAM Z_Param__Result
// The pointer itself is const while the memory behind it is writable: a function stores its result
// there and returns void.
#define RESULT_DECL void* const RESULT_PARAM
// Declares a static function, so the object arrives as Context instead of this. The signature has
// to stay the same as FNativeFuncPtr, or the function's address could not be stored in one.
#define DECLARE_FUNCTION(func) static void func(UObject* Context, FFrame& Stack, RESULT_DECL)
// Takes the qualified name, as in DEFINE_FUNCTION(UObject::ProcessInternal), and omits static,
// which C++ forbids on a member definition outside its class.
#define DEFINE_FUNCTION(func) void func(UObject* Context, FFrame& Stack, RESULT_DECL)

typedef void (*FNativeFuncPtr)(UObject* Context, FFrame& TheStack, RESULT_DECL);

// Registrars that every reflected type has; the generated code specialises them.
template<typename T>
UClass* StaticClass();
// The general template has no body here. A call for a type without a specialisation compiles and
// then fails at link time; T must be written out because no argument reveals it.
template<typename T>
UScriptStruct* StaticStruct();
template<typename T>
UEnum* StaticEnum();

// Serves as the default outer in the allocating operator new of DECLARE_CLASS.
COREUOBJECT_API UPackage* GetTransientPackage();
// Returns raw memory for an object of the class; the constructor runs afterwards, as part of the
// new expression that asked for it.
COREUOBJECT_API void* StaticAllocateObjectMemory(UClass* Class);

// Declared in every reflected class by the generated body: the registrar, the super class, and the
// placement forms of operator new that the engine constructs objects with.
#define DECLARE_CLASS(TClass, TSuperClass, TStaticFlags, TStaticCastFlags, TPackage, TRequiredAPI)              \
private:                                                                                                     \
	TClass& operator=(TClass&&);                                                                             \
	TClass& operator=(const TClass&);                                                                        \
	TRequiredAPI static UClass* GetPrivateStaticClass();                                                     \
                                                                                                             \
public:                                                                                                      \
	static constexpr EClassFlags StaticClassFlags = EClassFlags(TStaticFlags);                               \
	typedef TSuperClass Super;                                                                               \
	typedef TClass ThisClass;                                                                                \
	inline static UClass* StaticClass() { return GetPrivateStaticClass(); }                                  \
	inline static const TCHAR* StaticPackage() { return TPackage; }                                          \
	inline static EClassCastFlags StaticClassCastFlags() { return TStaticCastFlags; }                        \
	inline void* operator new(const size_t InSize, EInternal InInternalOnly, UObject* InOuter = (UObject*)GetTransientPackage(), FName InName = NAME_None, EObjectFlags InSetFlags = RF_NoFlags) \
	{                                                                                                        \
		return StaticAllocateObjectMemory(StaticClass());                                                    \
	}                                                                                                        \
	inline void* operator new(const size_t InSize, EInternal* InMem) { return (void*)InMem; }                \
	inline void operator delete(void* InMem) { ::operator delete(InMem); }                                   \
	inline void operator delete(void* InMem, EInternal*) {}

// DECLARE_WITHIN(UWorld) adds GetOuterUWorld(). The cast is unchecked, so it relies on the object
// having been created inside an outer of that class. A class that does not use the macro inherits
// WithinClass from its super class, which ends at UObject's own typedef.
#define DECLARE_WITHIN(TWithinClass)                                                                            \
	typedef class TWithinClass WithinClass;                                                                  \
	TWithinClass* GetOuter##TWithinClass() const { return (TWithinClass*)GetOuter(); }

// For classes whose constructor takes no arguments. Casting the object's address to EInternal*
// picks the placement form of operator new, so no memory is allocated and the constructor runs on
// the object the initializer refers to.
#define DEFINE_DEFAULT_CONSTRUCTOR_CALL(TClass) \
	static void __DefaultConstructor(const FObjectInitializer& X) { new ((EInternal*)X.GetObj()) TClass; }

// The same for classes whose constructor takes the initializer. Both macros define the same
// function, so a class uses one or the other. With neither, name lookup would find the super
// class's function and construct only the super class part.
#define DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(TClass) \
	static void __DefaultConstructor(const FObjectInitializer& X) { new ((EInternal*)X.GetObj()) TClass(X); }

// Constructs an object of the class in memory the engine allocated.
template<class T>
void InternalConstructor(const FObjectInitializer& X)
{
	// C++ gives no way to take a constructor's address. This wrapper has the same signature for
	// each T, so the class registrar can pass it on as an ordinary function pointer.
	T::__DefaultConstructor(X);
}

// The class registrar: builds the class object on the first call and keeps it.
#define IMPLEMENT_CLASS_NO_AUTO_REGISTRATION(TClass)                                                          \
	FClassRegistrationInfo Z_Registration_Info_UClass_##TClass;                                              \
	UClass* TClass::GetPrivateStaticClass()                                                                  \
	{                                                                                                        \
		if (!Z_Registration_Info_UClass_##TClass.InnerSingleton)                                             \
		{                                                                                                    \
			GetPrivateStaticClassBody(                                                                       \
				StaticPackage(),                                                                             \
				(TCHAR*)TEXT(#TClass) + 1,                                                                   \
				Z_Registration_Info_UClass_##TClass.InnerSingleton,                                          \
				StaticRegisterNatives##TClass,                                                               \
				sizeof(TClass),                                                                              \
				alignof(TClass),                                                                             \
				TClass::StaticClassFlags,                                                                    \
				TClass::StaticClassCastFlags(),                                                              \
				TClass::StaticConfigName(),                                                                  \
				(UClass::ClassConstructorType)InternalConstructor<TClass>,                                   \
				&TClass::AddReferencedObjects,                                                               \
				&TClass::Super::StaticClass,                                                                 \
				&TClass::WithinClass::StaticClass);                                                          \
		}                                                                                                    \
		return Z_Registration_Info_UClass_##TClass.InnerSingleton;                                           \
	}
