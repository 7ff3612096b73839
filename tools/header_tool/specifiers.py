"""The engine's specifiers and the flags they turn into.

Flags are written into the generated code by their engine names (CPF_Edit,
FUNC_BlueprintCallable, CLASS_Config, ...), so the tables here hold names,
not numbers. Specifier keys compare without regard to case, as the engine's
tool does. A specifier that is not listed stops the tool: a misspelt one would
otherwise drop its flag without a word. Editor-only specifiers are accepted
and have no effect in a game build.
"""

from diagnostics import HeaderError

# Class specifiers: key -> (flags set, flags cleared)
CLASS_SPECIFIERS = {
	'Abstract': (['CLASS_Abstract'], []),
	'DefaultConfig': (['CLASS_DefaultConfig'], []),
	'GlobalUserConfig': (['CLASS_GlobalUserConfig'], []),
	'ProjectUserConfig': (['CLASS_ProjectUserConfig'], []),
	'PerObjectConfig': (['CLASS_PerObjectConfig'], []),
	'ConfigDoNotCheckDefaults': (['CLASS_ConfigDoNotCheckDefaults'], []),
	'Transient': (['CLASS_Transient'], []),
	'NonTransient': ([], ['CLASS_Transient']),
	'Optional': (['CLASS_Optional'], []),
	'NotPlaceable': (['CLASS_NotPlaceable'], []),
	'Placeable': ([], ['CLASS_NotPlaceable']),
	'EditInlineNew': (['CLASS_EditInlineNew'], []),
	'NotEditInlineNew': ([], ['CLASS_EditInlineNew']),
	'DefaultToInstanced': (['CLASS_DefaultToInstanced'], []),
	'Const': (['CLASS_Const'], []),
	'Deprecated': (['CLASS_Deprecated'], []),
	'HideDropDown': (['CLASS_HideDropDown'], []),
	'Hidden': (['CLASS_Hidden'], []),
	'CollapseCategories': (['CLASS_CollapseCategories'], []),
	'DontCollapseCategories': ([], ['CLASS_CollapseCategories']),
	'MinimalAPI': (['CLASS_MinimalAPI'], []),
	# with a value, handled by the parser of the class
	'Config': ([], []),
	'Within': ([], []),
	# editor-facing, no flags
	'BlueprintType': ([], []),
	'NotBlueprintType': ([], []),
	'Blueprintable': ([], []),
	'NotBlueprintable': ([], []),
	'ClassGroup': ([], []),
	'HideCategories': ([], []),
	'ShowCategories': ([], []),
	'HideFunctions': ([], []),
	'ShowFunctions': ([], []),
	'AutoExpandCategories': ([], []),
	'AutoCollapseCategories': ([], []),
	'DontAutoCollapseCategories': ([], []),
	'PrioritizeCategories': ([], []),
	'AdvancedClassDisplay': ([], []),
	'ComponentWrapperClass': ([], []),
	'ConversionRoot': ([], []),
	'Experimental': ([], []),
	'EarlyAccessPreview': ([], []),
	'SparseClassDataType': ([], []),
	'CustomConstructor': ([], []),
	'CustomFieldNotify': ([], []),
	'Category': ([], []),
	'meta': ([], []),
}

PROPERTY_SPECIFIERS = {
	'EditAnywhere': ['CPF_Edit'],
	'EditInstanceOnly': ['CPF_Edit', 'CPF_DisableEditOnTemplate'],
	'EditDefaultsOnly': ['CPF_Edit', 'CPF_DisableEditOnInstance'],
	'VisibleAnywhere': ['CPF_Edit', 'CPF_EditConst'],
	'VisibleInstanceOnly': ['CPF_Edit', 'CPF_EditConst', 'CPF_DisableEditOnTemplate'],
	'VisibleDefaultsOnly': ['CPF_Edit', 'CPF_EditConst', 'CPF_DisableEditOnInstance'],
	'BlueprintReadWrite': ['CPF_BlueprintVisible'],
	'BlueprintReadOnly': ['CPF_BlueprintVisible', 'CPF_BlueprintReadOnly'],
	'BlueprintAssignable': ['CPF_BlueprintAssignable'],
	'BlueprintCallable': ['CPF_BlueprintCallable'],
	'BlueprintAuthorityOnly': ['CPF_BlueprintAuthorityOnly'],
	'BlueprintGetter': ['CPF_BlueprintVisible'],
	'BlueprintSetter': ['CPF_BlueprintVisible'],
	'Config': ['CPF_Config'],
	'GlobalConfig': ['CPF_GlobalConfig', 'CPF_Config'],
	'Transient': ['CPF_Transient'],
	'DuplicateTransient': ['CPF_DuplicateTransient'],
	'NonPIETransient': ['CPF_NonPIEDuplicateTransient'],
	'NonPIEDuplicateTransient': ['CPF_NonPIEDuplicateTransient'],
	'TextExportTransient': ['CPF_TextExportTransient'],
	'Export': ['CPF_ExportObject'],
	'Instanced': ['CPF_PersistentInstance', 'CPF_ExportObject', 'CPF_InstancedReference'],
	'SaveGame': ['CPF_SaveGame'],
	'NoClear': ['CPF_NoClear'],
	'EditFixedSize': ['CPF_EditFixedSize'],
	'Interp': ['CPF_Edit', 'CPF_BlueprintVisible', 'CPF_Interp'],
	'NonTransactional': ['CPF_NonTransactional'],
	'SimpleDisplay': ['CPF_SimpleDisplay'],
	'AdvancedDisplay': ['CPF_AdvancedDisplay'],
	'AssetRegistrySearchable': ['CPF_AssetRegistrySearchable'],
	'SkipSerialization': ['CPF_SkipSerialization'],
	'Replicated': ['CPF_Net'],
	'ReplicatedUsing': ['CPF_Net', 'CPF_RepNotify'],
	'NotReplicated': ['CPF_RepSkip'],
	'RepRetry': [],
	'ExposeOnSpawn': ['CPF_ExposeOnSpawn'],
	'Category': [],
	'meta': [],
	'FieldNotify': [],
	'Setter': [],
	'Getter': [],
	'AllowPrivateAccess': [],
}

# Metadata keys that the engine turns into property flags.
PROPERTY_META_FLAGS = {
	'ExposeOnSpawn': ['CPF_ExposeOnSpawn'],
}

FUNCTION_SPECIFIERS = {
	'BlueprintCallable': ['FUNC_BlueprintCallable'],
	'BlueprintPure': ['FUNC_BlueprintCallable', 'FUNC_BlueprintPure'],
	'BlueprintNativeEvent': ['FUNC_Event', 'FUNC_BlueprintEvent'],
	'BlueprintImplementableEvent': ['FUNC_Event', 'FUNC_BlueprintEvent'],
	'BlueprintAuthorityOnly': ['FUNC_BlueprintAuthorityOnly'],
	'BlueprintCosmetic': ['FUNC_BlueprintCosmetic'],
	'Exec': ['FUNC_Exec'],
	'CustomThunk': [],
	'Category': [],
	'meta': [],
	'BlueprintGetter': ['FUNC_BlueprintCallable', 'FUNC_BlueprintPure'],
	'BlueprintSetter': ['FUNC_BlueprintCallable'],
	'CallInEditor': [],
	'SealedEvent': [],
	'FieldNotify': [],
	'Server': None,
	'Client': None,
	'NetMulticast': None,
	'Reliable': None,
	'Unreliable': None,
	'WithValidation': None,
}

STRUCT_SPECIFIERS = {
	'BlueprintType': [],
	'NotBlueprintType': [],
	'BlueprintInternalUseOnly': [],
	'BlueprintInternalUseOnlyHierarchical': [],
	'Atomic': ['STRUCT_Atomic'],
	'Immutable': ['STRUCT_Atomic', 'STRUCT_Immutable'],
	'NoExport': ['STRUCT_NoExport'],
	'meta': [],
	'Category': [],
}

ENUM_SPECIFIERS = {'BlueprintType', 'Flags', 'meta', 'Category'}
PARAM_SPECIFIERS = {'ref', 'DisplayName', 'Required', 'meta', 'NotReplicated'}
DELEGATE_SPECIFIERS = {'BlueprintAuthorityOnly', 'BlueprintCallable', 'meta', 'Category'}


def _canonical(table, key):
	lowered = key.lower()
	for name in table:
		if name.lower() == lowered:
			return name
	return None


def check_known(specifiers, table, what, path):
	"""Returns the canonical names of the specifiers, stopping on unknown ones."""
	names = []
	for key, _ in specifiers.items:
		name = _canonical(table, key)
		if name is None:
			raise HeaderError(path, specifiers.line, f"unknown {what} specifier '{key}'")
		names.append(name)
	return names


def class_flags(specifiers, path):
	flags = set()
	for name in check_known(specifiers, CLASS_SPECIFIERS, 'class', path):
		added, cleared = CLASS_SPECIFIERS[name]
		flags.update(added)
		flags.difference_update(cleared)
	if specifiers.has('Config'):
		flags.add('CLASS_Config')
	return flags


def property_flags(specifiers, path):
	flags = set()
	for name in check_known(specifiers, PROPERTY_SPECIFIERS, 'property', path):
		flags.update(PROPERTY_SPECIFIERS[name])
	for key, added in PROPERTY_META_FLAGS.items():
		if specifiers.has_meta(key) and str(specifiers.meta.get(key, 'true')).lower() != 'false':
			flags.update(added)
	return flags


def function_flags(specifiers, path):
	flags = set()
	for name in check_known(specifiers, FUNCTION_SPECIFIERS, 'function', path):
		added = FUNCTION_SPECIFIERS[name]
		if added is None:
			raise HeaderError(path, specifiers.line, f"network function specifier '{name}' is not supported: this engine does not replicate")
		flags.update(added)
	return flags


def struct_flags(specifiers, path):
	flags = set()
	for name in check_known(specifiers, STRUCT_SPECIFIERS, 'struct', path):
		flags.update(STRUCT_SPECIFIERS[name])
	return flags


def check_simple(specifiers, allowed, what, path):
	check_known(specifiers, {name: None for name in allowed}, what, path)


# Order in which flag names are written, so that output is stable and reads
# like the engine's own headers.
CPF_ORDER = [
	'CPF_Edit', 'CPF_ConstParm', 'CPF_BlueprintVisible', 'CPF_ExportObject', 'CPF_BlueprintReadOnly', 'CPF_Net',
	'CPF_EditFixedSize', 'CPF_Parm', 'CPF_OutParm', 'CPF_ZeroConstructor', 'CPF_ReturnParm',
	'CPF_DisableEditOnTemplate', 'CPF_NonNullable', 'CPF_Transient', 'CPF_Config', 'CPF_RequiredParm',
	'CPF_DisableEditOnInstance', 'CPF_EditConst', 'CPF_GlobalConfig', 'CPF_InstancedReference',
	'CPF_DuplicateTransient', 'CPF_SaveGame', 'CPF_NoClear', 'CPF_ReferenceParm', 'CPF_BlueprintAssignable',
	'CPF_Deprecated', 'CPF_IsPlainOldData', 'CPF_RepSkip', 'CPF_RepNotify', 'CPF_Interp', 'CPF_NonTransactional',
	'CPF_EditorOnly', 'CPF_NoDestructor', 'CPF_AutoWeak', 'CPF_ContainsInstancedReference',
	'CPF_AssetRegistrySearchable', 'CPF_SimpleDisplay', 'CPF_AdvancedDisplay', 'CPF_Protected',
	'CPF_BlueprintCallable', 'CPF_BlueprintAuthorityOnly', 'CPF_TextExportTransient',
	'CPF_NonPIEDuplicateTransient', 'CPF_ExposeOnSpawn', 'CPF_PersistentInstance', 'CPF_UObjectWrapper',
	'CPF_HasGetValueTypeHash', 'CPF_NativeAccessSpecifierPublic', 'CPF_NativeAccessSpecifierProtected',
	'CPF_NativeAccessSpecifierPrivate', 'CPF_SkipSerialization',
]

FUNC_ORDER = [
	'FUNC_Final', 'FUNC_RequiredAPI', 'FUNC_BlueprintAuthorityOnly', 'FUNC_BlueprintCosmetic', 'FUNC_Net',
	'FUNC_NetReliable', 'FUNC_NetRequest', 'FUNC_Exec', 'FUNC_Native', 'FUNC_Event', 'FUNC_NetResponse',
	'FUNC_Static', 'FUNC_NetMulticast', 'FUNC_UbergraphFunction', 'FUNC_MulticastDelegate', 'FUNC_Public',
	'FUNC_Private', 'FUNC_Protected', 'FUNC_Delegate', 'FUNC_NetServer', 'FUNC_HasOutParms', 'FUNC_HasDefaults',
	'FUNC_NetClient', 'FUNC_DLLImport', 'FUNC_BlueprintCallable', 'FUNC_BlueprintEvent', 'FUNC_BlueprintPure',
	'FUNC_EditorOnly', 'FUNC_Const', 'FUNC_NetValidate',
]

CLASS_ORDER = [
	'CLASS_Abstract', 'CLASS_DefaultConfig', 'CLASS_Config', 'CLASS_Transient', 'CLASS_Optional',
	'CLASS_ProjectUserConfig', 'CLASS_Native', 'CLASS_NotPlaceable', 'CLASS_PerObjectConfig',
	'CLASS_EditInlineNew', 'CLASS_CollapseCategories', 'CLASS_Interface', 'CLASS_Const', 'CLASS_MinimalAPI',
	'CLASS_RequiredAPI', 'CLASS_DefaultToInstanced', 'CLASS_Hidden', 'CLASS_Deprecated', 'CLASS_HideDropDown',
	'CLASS_GlobalUserConfig', 'CLASS_ConfigDoNotCheckDefaults',
]

STRUCT_ORDER = ['STRUCT_Native', 'STRUCT_NoExport', 'STRUCT_Atomic', 'STRUCT_Immutable', 'STRUCT_RequiredAPI']


def spell(flags, order, empty):
	unknown = set(flags) - set(order)
	assert not unknown, unknown
	names = [name for name in order if name in flags]
	return ' | '.join(names) if names else empty
