/*
 * Translates flag masks into lists of words. Each public function pairs its mask with the table
 * for that enum and passes both to NamesOf, which walks the table and collects the names of the
 * flags that are set. The tables are constant and nothing else is kept, so calls do not affect one
 * another. A set bit that has no row leaves no trace in the result, so a list of names cannot be
 * turned back into the exact mask.
 */
#include "ReflectionFlagNames.h"

namespace UE::Launch
{
	namespace
	{
		// One row of a table. The enum is a template parameter so that masks and tables keep their
		// type: passing class flags together with the function table does not compile.
		template<typename TFlags>
		struct TFlagName
		{
			TFlags Flag;
			const TCHAR* Name;
		};

		// NamesOf walks a table from the top, so row order is output order, and a new row belongs
		// where its bit falls among the others. CLASS_Native | CLASS_Abstract gives Abstract,
		// Native, however the mask was put together.
		const TFlagName<EClassFlags> ClassFlagNames[] = {
		    {CLASS_Abstract, TEXT("Abstract")},
		    {CLASS_DefaultConfig, TEXT("DefaultConfig")},
		    {CLASS_Config, TEXT("Config")},
		    {CLASS_Transient, TEXT("Transient")},
		    {CLASS_Optional, TEXT("Optional")},
		    {CLASS_MatchedSerializers, TEXT("MatchedSerializers")},
		    {CLASS_ProjectUserConfig, TEXT("ProjectUserConfig")},
		    {CLASS_Native, TEXT("Native")},
		    {CLASS_NotPlaceable, TEXT("NotPlaceable")},
		    {CLASS_PerObjectConfig, TEXT("PerObjectConfig")},
		    {CLASS_ReplicationDataIsSetUp, TEXT("ReplicationDataIsSetUp")},
		    {CLASS_EditInlineNew, TEXT("EditInlineNew")},
		    {CLASS_CollapseCategories, TEXT("CollapseCategories")},
		    {CLASS_Interface, TEXT("Interface")},
		    {CLASS_Const, TEXT("Const")},
		    {CLASS_NeedsDeferredDependencyLoading, TEXT("NeedsDeferredDependencyLoading")},
		    {CLASS_CompiledFromBlueprint, TEXT("CompiledFromBlueprint")},
		    {CLASS_MinimalAPI, TEXT("MinimalAPI")},
		    {CLASS_RequiredAPI, TEXT("RequiredAPI")},
		    {CLASS_DefaultToInstanced, TEXT("DefaultToInstanced")},
		    {CLASS_TokenStreamAssembled, TEXT("TokenStreamAssembled")},
		    {CLASS_HasInstancedReference, TEXT("HasInstancedReference")},
		    {CLASS_Hidden, TEXT("Hidden")},
		    {CLASS_Deprecated, TEXT("Deprecated")},
		    {CLASS_HideDropDown, TEXT("HideDropDown")},
		    {CLASS_GlobalUserConfig, TEXT("GlobalUserConfig")},
		    {CLASS_Intrinsic, TEXT("Intrinsic")},
		    {CLASS_Constructed, TEXT("Constructed")},
		    {CLASS_ConfigDoNotCheckDefaults, TEXT("ConfigDoNotCheckDefaults")},
		    {CLASS_NewerVersionExists, TEXT("NewerVersionExists")},
		};

		// Access and network flags stand among the others as their bits fall, not in groups:
		// FUNC_Public | FUNC_Static | FUNC_Native reads Native, Static, Public.
		const TFlagName<EFunctionFlags> FunctionFlagNames[] = {
		    {FUNC_Final, TEXT("Final")},
		    {FUNC_RequiredAPI, TEXT("RequiredAPI")},
		    {FUNC_BlueprintAuthorityOnly, TEXT("BlueprintAuthorityOnly")},
		    {FUNC_BlueprintCosmetic, TEXT("BlueprintCosmetic")},
		    {FUNC_Net, TEXT("Net")},
		    {FUNC_NetReliable, TEXT("NetReliable")},
		    {FUNC_NetRequest, TEXT("NetRequest")},
		    {FUNC_Exec, TEXT("Exec")},
		    {FUNC_Native, TEXT("Native")},
		    {FUNC_Event, TEXT("Event")},
		    {FUNC_NetResponse, TEXT("NetResponse")},
		    {FUNC_Static, TEXT("Static")},
		    {FUNC_NetMulticast, TEXT("NetMulticast")},
		    {FUNC_UbergraphFunction, TEXT("UbergraphFunction")},
		    {FUNC_MulticastDelegate, TEXT("MulticastDelegate")},
		    {FUNC_Public, TEXT("Public")},
		    {FUNC_Private, TEXT("Private")},
		    {FUNC_Protected, TEXT("Protected")},
		    {FUNC_Delegate, TEXT("Delegate")},
		    {FUNC_NetServer, TEXT("NetServer")},
		    {FUNC_HasOutParms, TEXT("HasOutParms")},
		    {FUNC_HasDefaults, TEXT("HasDefaults")},
		    {FUNC_NetClient, TEXT("NetClient")},
		    {FUNC_DLLImport, TEXT("DLLImport")},
		    {FUNC_BlueprintCallable, TEXT("BlueprintCallable")},
		    {FUNC_BlueprintEvent, TEXT("BlueprintEvent")},
		    {FUNC_BlueprintPure, TEXT("BlueprintPure")},
		    {FUNC_EditorOnly, TEXT("EditorOnly")},
		    {FUNC_Const, TEXT("Const")},
		    {FUNC_NetValidate, TEXT("NetValidate")},
		};

		// Unlike the property table, this one does name flags about memory, such as
		// IsPlainOldData, NoDestructor and ZeroConstructor, because for a struct they tell how its
		// values may be copied, created and dropped.
		const TFlagName<EStructFlags> StructFlagNames[] = {
		    {STRUCT_Native, TEXT("Native")},
		    {STRUCT_IdenticalNative, TEXT("IdenticalNative")},
		    {STRUCT_HasInstancedReference, TEXT("HasInstancedReference")},
		    {STRUCT_NoExport, TEXT("NoExport")},
		    {STRUCT_Atomic, TEXT("Atomic")},
		    {STRUCT_Immutable, TEXT("Immutable")},
		    {STRUCT_AddStructReferencedObjects, TEXT("AddStructReferencedObjects")},
		    {STRUCT_RequiredAPI, TEXT("RequiredAPI")},
		    {STRUCT_CopyNative, TEXT("CopyNative")},
		    {STRUCT_IsPlainOldData, TEXT("IsPlainOldData")},
		    {STRUCT_NoDestructor, TEXT("NoDestructor")},
		    {STRUCT_ZeroConstructor, TEXT("ZeroConstructor")},
		    {STRUCT_ExportTextItemNative, TEXT("ExportTextItemNative")},
		    {STRUCT_ImportTextItemNative, TEXT("ImportTextItemNative")},
		};

		// CPF_Parm, CPF_OutParm and CPF_ReturnParm have no row, so these words do not tell a
		// parameter's role; the type listing writes that into the signature instead. CPF_ConstParm
		// does have one. Adding a row for a flag that the engine works out from the member's type
		// would make the word appear on a great many members.
		const TFlagName<EPropertyFlags> DeclaredPropertyFlagNames[] = {
		    {CPF_Edit, TEXT("Edit")},
		    {CPF_ConstParm, TEXT("ConstParm")},
		    {CPF_BlueprintVisible, TEXT("BlueprintVisible")},
		    {CPF_ExportObject, TEXT("ExportObject")},
		    {CPF_BlueprintReadOnly, TEXT("BlueprintReadOnly")},
		    {CPF_Net, TEXT("Net")},
		    {CPF_EditFixedSize, TEXT("EditFixedSize")},
		    {CPF_Transient, TEXT("Transient")},
		    {CPF_Config, TEXT("Config")},
		    {CPF_DisableEditOnInstance, TEXT("DisableEditOnInstance")},
		    {CPF_EditConst, TEXT("EditConst")},
		    {CPF_GlobalConfig, TEXT("GlobalConfig")},
		    {CPF_InstancedReference, TEXT("InstancedReference")},
		    {CPF_DuplicateTransient, TEXT("DuplicateTransient")},
		    {CPF_SaveGame, TEXT("SaveGame")},
		    {CPF_NoClear, TEXT("NoClear")},
		    {CPF_BlueprintAssignable, TEXT("BlueprintAssignable")},
		    {CPF_Deprecated, TEXT("Deprecated")},
		    {CPF_RepNotify, TEXT("RepNotify")},
		    {CPF_Interp, TEXT("Interp")},
		    {CPF_NonTransactional, TEXT("NonTransactional")},
		    {CPF_EditorOnly, TEXT("EditorOnly")},
		    {CPF_AssetRegistrySearchable, TEXT("AssetRegistrySearchable")},
		    {CPF_SimpleDisplay, TEXT("SimpleDisplay")},
		    {CPF_AdvancedDisplay, TEXT("AdvancedDisplay")},
		    {CPF_Protected, TEXT("Protected")},
		    {CPF_BlueprintCallable, TEXT("BlueprintCallable")},
		    {CPF_BlueprintAuthorityOnly, TEXT("BlueprintAuthorityOnly")},
		    {CPF_TextExportTransient, TEXT("TextExportTransient")},
		    {CPF_NonPIEDuplicateTransient, TEXT("NonPIEDuplicateTransient")},
		    {CPF_ExposeOnSpawn, TEXT("ExposeOnSpawn")},
		    {CPF_PersistentInstance, TEXT("PersistentInstance")},
		    {CPF_DisableEditOnTemplate, TEXT("DisableEditOnTemplate")},
		    {CPF_SkipSerialization, TEXT("SkipSerialization")},
		};

		// Taking the table by reference to an array lets the compiler deduce Count, so a row can
		// be added without changing a number anywhere. A mask with no named flag gives an empty
		// array.
		template<typename TFlags, int32 Count>
		TArray<FString> NamesOf(TFlags Flags, const TFlagName<TFlags> (&Table)[Count])
		{
			TArray<FString> Names;
			for (const TFlagName<TFlags>& Entry : Table)
			{
				// Compares with the whole entry instead of testing for non-zero, so a row made of
				// several bits would match only when all of them are set. A row whose value is 0
				// would match every mask, which is why a "None" flag must not be added to a table.
				if ((Flags & Entry.Flag) == Entry.Flag)
				{
					Names.Add(Entry.Name);
				}
			}
			return Names;
		}
	}

	TArray<FString> GetClassFlagNames(EClassFlags Flags)
	{
		return NamesOf(Flags, ClassFlagNames);
	}

	TArray<FString> GetFunctionFlagNames(EFunctionFlags Flags)
	{
		return NamesOf(Flags, FunctionFlagNames);
	}

	TArray<FString> GetStructFlagNames(EStructFlags Flags)
	{
		return NamesOf(Flags, StructFlagNames);
	}

	// Callers can pass a property's full mask without filtering it first, since bits without a row
	// are skipped.
	TArray<FString> GetDeclaredPropertyFlagNames(EPropertyFlags Flags)
	{
		return NamesOf(Flags, DeclaredPropertyFlagNames);
	}
}
