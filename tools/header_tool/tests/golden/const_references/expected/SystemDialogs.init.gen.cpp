// Reflection code written by the header tool from the reflected headers of SystemDialogs; changes here are lost when it runs again.

#include "UObject/GeneratedCppIncludes.h"

PRAGMA_DISABLE_DEPRECATION_WARNINGS
static FPackageRegistrationInfo Z_Registration_Info_UPackage__Script_SystemDialogs;
UPackage* Z_Construct_UPackage__Script_SystemDialogs()
{
	if (!Z_Registration_Info_UPackage__Script_SystemDialogs.OuterSingleton)
	{
		static const UECodeGen_Private::FPackageParams PackageParams = {
			.NameUTF8 = "/Script/SystemDialogs",
			.SingletonFuncArray = nullptr,
			.NumSingletons = 0,
			.PackageFlags = PKG_CompiledIn,
			.BodyCRC = 0xCD17651B,
			.DeclarationsCRC = 0xEC3292B7,
		};
		UECodeGen_Private::ConstructUPackage(Z_Registration_Info_UPackage__Script_SystemDialogs.OuterSingleton, PackageParams);
	}
	return Z_Registration_Info_UPackage__Script_SystemDialogs.OuterSingleton;
}
static FRegisterCompiledInInfo Z_CompiledInDeferPackage_UPackage__Script_SystemDialogs(Z_Construct_UPackage__Script_SystemDialogs, TEXT("/Script/SystemDialogs"), Z_Registration_Info_UPackage__Script_SystemDialogs);
PRAGMA_ENABLE_DEPRECATION_WARNINGS
