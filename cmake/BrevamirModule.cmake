# Module targets of the engine stand-in, the game and the plug-ins.
#
# brevamir_module(<Name>
#     [LAYOUT engine|topic]      engine: Public/ and Private/ (default); topic: sources beside headers
#     [DEPENDS <Module>...]      modules whose public headers this module's public headers use
#     [PRIVATE_DEPENDS <Module>...]
#     [LIBRARIES <lib>...]       third-party libraries (imported targets or plain names)
#     [TEST_LIBRARIES <lib>...]  extra libraries for the module's test executable
#     [SCRIPT_ENTRY_CONVENTION owned-copies|const-references]
#                                overrides the header tool's convention for the module
#                                (tools/header_tool/conventions.py chooses it by name)
#     [NO_TEST_MAIN]             the module's Tests/ folder brings its own main()
#     [SERIAL_TESTS])            its tests run alone, never beside other tests
#
# Reflected headers (Public/ and Private/) go through the header tool; reflected
# headers in Tests/ form a test-only module "<Name>Tests" ("/Script/<Name>Tests").
# Test executables of modules that depend on CoreUObject also link
# CoreUObjectTestSupport, which builds the registered types before the first test.
#
# Every module is one static library. Modules register their types from static
# objects, so every dependent links them whole; otherwise the linker would drop a
# translation unit that nothing references and its types would never register.

set(BREVAMIR_HEADER_TOOL "${PROJECT_SOURCE_DIR}/tools/header_tool/header_tool.py")
set(BREVAMIR_REFLECTION_MARKERS "^[ \t]*(UCLASS|USTRUCT|UENUM|UFUNCTION|UPROPERTY|UDELEGATE|DECLARE_DYNAMIC_[A-Z_]*DELEGATE[A-Z_]*)[ \t]*\\(")

# DEPENDS names only our own modules, all of them static libraries, so each is
# wrapped whether or not its target has been defined yet.
function(brevamir_whole_archive OUT)
	set(result)
	foreach(lib IN LISTS ARGN)
		list(APPEND result "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
	endforeach()
	set(${OUT} ${result} PARENT_SCOPE)
endfunction()

# Runs the header tool over the reflected headers among HEADERS and adds what it writes to TARGET.
# MODULE names the module (its package is "/Script/<MODULE>" and the tool's script-entry convention
# is chosen by it); the outputs go to OUT_DIR. The list of outputs is known at configure time: one
# pair per reflected header plus the module's package file. CONVENTION (owned-copies or
# const-references) overrides the script-entry convention that tools/header_tool/conventions.py
# gives the module by its name.
#
# brevamir_reflect(<Target> [MODULE <Name>] [OUT_DIR <dir>] [CONVENTION <convention>] HEADERS <header>...)
function(brevamir_reflect TARGET)
	cmake_parse_arguments(R "" "MODULE;OUT_DIR;CONVENTION" "HEADERS" ${ARGN})
	if(NOT R_MODULE)
		set(R_MODULE ${TARGET})
	endif()
	if(NOT R_OUT_DIR)
		set(R_OUT_DIR "${CMAKE_CURRENT_BINARY_DIR}/Generated")
	endif()
	set(reflected)
	foreach(header IN LISTS R_HEADERS)
		file(STRINGS "${header}" hits REGEX "${BREVAMIR_REFLECTION_MARKERS}" LIMIT_COUNT 1)
		if(hits)
			list(APPEND reflected "${header}")
		endif()
	endforeach()
	if(NOT reflected)
		return()
	endif()
	list(SORT reflected)

	set(out_dir "${R_OUT_DIR}")
	set(outputs "${out_dir}/${R_MODULE}.init.gen.cpp")
	foreach(header IN LISTS reflected)
		get_filename_component(stem "${header}" NAME_WE)
		list(APPEND outputs "${out_dir}/${stem}.generated.h" "${out_dir}/${stem}.gen.cpp")
	endforeach()

	set(convention_args)
	if(R_CONVENTION)
		set(convention_args --script-entry-convention "${R_CONVENTION}")
	endif()

	file(GLOB tool_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tools/header_tool/*.py")
	set(list_file "${CMAKE_CURRENT_BINARY_DIR}/${R_MODULE}.reflected.txt")
	string(REPLACE ";" "\n" list_text "${reflected}")
	file(CONFIGURE OUTPUT "${list_file}" CONTENT "${list_text}\n")
	add_custom_command(
		OUTPUT ${outputs}
		COMMAND "${Python3_EXECUTABLE}" "${BREVAMIR_HEADER_TOOL}"
			--module "${R_MODULE}"
			--source-root "${CMAKE_CURRENT_SOURCE_DIR}"
			--output "${out_dir}"
			--headers "${list_file}"
			${convention_args}
		DEPENDS ${reflected} ${tool_sources} "${list_file}"
		COMMENT "Generating reflection code for ${R_MODULE}"
		VERBATIM)
	target_sources(${TARGET} PRIVATE ${outputs})
	target_include_directories(${TARGET} PUBLIC "$<BUILD_INTERFACE:${out_dir}>")
endfunction()

function(brevamir_module NAME)
	cmake_parse_arguments(M "NO_TEST_MAIN;SERIAL_TESTS" "LAYOUT;SCRIPT_ENTRY_CONVENTION" "DEPENDS;PRIVATE_DEPENDS;LIBRARIES;TEST_LIBRARIES" ${ARGN})
	if(NOT M_LAYOUT)
		set(M_LAYOUT engine)
	endif()

	if(M_LAYOUT STREQUAL "engine")
		file(GLOB_RECURSE sources CONFIGURE_DEPENDS Private/*.cpp Private/*.h)
		file(GLOB_RECURSE headers CONFIGURE_DEPENDS Public/*.h Private/*.h)
		set(public_dirs "${CMAKE_CURRENT_SOURCE_DIR}/Public")
		set(private_dirs "${CMAKE_CURRENT_SOURCE_DIR}/Private")
	else()
		file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
		list(FILTER sources EXCLUDE REGEX "/Tests/")
		set(headers ${sources})
		list(FILTER headers INCLUDE REGEX "\\.h$")
		set(public_dirs "${CMAKE_CURRENT_SOURCE_DIR}")
		set(private_dirs)
	endif()

	add_library(${NAME} STATIC ${sources})
	target_include_directories(${NAME} PUBLIC ${public_dirs} PRIVATE ${private_dirs})
	target_compile_options(${NAME} PRIVATE ${BREVAMIR_WARNINGS})
	string(TOUPPER "${NAME}" upper)
	target_compile_definitions(${NAME} PRIVATE "${upper}_BUILD=1")

	brevamir_whole_archive(public_deps ${M_DEPENDS})
	brevamir_whole_archive(private_deps ${M_PRIVATE_DEPENDS})
	target_link_libraries(${NAME} PUBLIC ${public_deps} ${M_LIBRARIES} PRIVATE ${private_deps})
	brevamir_reflect(${NAME} CONVENTION "${M_SCRIPT_ENTRY_CONVENTION}" HEADERS ${headers})

	file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS Tests/*.cpp)
	if(test_sources AND BREVAMIR_BUILD_TESTS)
		set(test_target ${NAME}Tests)
		add_executable(${test_target} ${test_sources})
		target_compile_options(${test_target} PRIVATE ${BREVAMIR_WARNINGS})
		target_include_directories(${test_target} PRIVATE ${private_dirs} "${CMAKE_CURRENT_SOURCE_DIR}/Tests")
		brevamir_whole_archive(self ${NAME})
		target_link_libraries(${test_target} PRIVATE ${self} ${M_TEST_LIBRARIES} GTest::gmock)
		if(NOT M_NO_TEST_MAIN)
			target_link_libraries(${test_target} PRIVATE GTest::gtest_main)
		else()
			target_link_libraries(${test_target} PRIVATE GTest::gtest)
		endif()
		target_compile_definitions(${test_target} PRIVATE
			"BREVAMIR_SOURCE_DIR=\"${PROJECT_SOURCE_DIR}\""
			"BREVAMIR_TESTDATA_DIR=\"${BREVAMIR_TESTDATA_DIR}\"")
		# Reflected headers in Tests/ form a test-only module, "/Script/<Name>Tests".
		file(GLOB_RECURSE test_headers CONFIGURE_DEPENDS Tests/*.h)
		brevamir_reflect(${test_target} MODULE ${test_target} OUT_DIR "${CMAKE_CURRENT_BINARY_DIR}/Generated/Tests"
			CONVENTION "${M_SCRIPT_ENTRY_CONVENTION}" HEADERS ${test_headers})
		set(test_properties LABELS ${NAME})
		if(M_SERIAL_TESTS)
			# Tests that drive a real display time their input and must not share the machine.
			list(APPEND test_properties RUN_SERIAL TRUE)
		endif()
		gtest_discover_tests(${test_target} DISCOVERY_MODE PRE_TEST
			PROPERTIES ${test_properties})
		set_property(GLOBAL PROPERTY BREVAMIR_MODULE_TESTS_${NAME} ${test_target})
	endif()

	set_property(GLOBAL APPEND PROPERTY BREVAMIR_MODULES ${NAME})
	set_property(GLOBAL PROPERTY BREVAMIR_MODULE_DEPENDS_${NAME} ${M_DEPENDS} ${M_PRIVATE_DEPENDS})
	get_property(scheduled GLOBAL PROPERTY BREVAMIR_TEST_SUPPORT_SCHEDULED)
	if(NOT scheduled)
		set_property(GLOBAL PROPERTY BREVAMIR_TEST_SUPPORT_SCHEDULED TRUE)
		cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL brevamir_link_test_support)
	endif()
endfunction()

# brevamir_fuzz_target(<name>_fuzz SOURCES <file>... DEPENDS <Module>... [LIBRARIES <lib>...])
# A libFuzzer target, built only in the fuzz configuration (clang). It may reach the
# private headers of the modules it fuzzes.
function(brevamir_fuzz_target NAME)
	cmake_parse_arguments(F "" "" "SOURCES;DEPENDS;LIBRARIES" ${ARGN})
	add_executable(${NAME} ${F_SOURCES})
	target_compile_options(${NAME} PRIVATE ${BREVAMIR_WARNINGS} -fsanitize=fuzzer)
	target_link_options(${NAME} PRIVATE -fsanitize=fuzzer)
	brevamir_whole_archive(modules ${F_DEPENDS})
	target_link_libraries(${NAME} PRIVATE ${modules} ${F_LIBRARIES})
	foreach(module IN LISTS F_DEPENDS)
		target_include_directories(${NAME} PRIVATE "$<TARGET_PROPERTY:${module},SOURCE_DIR>/Private")
	endforeach()
	set_target_properties(${NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/fuzz")
endfunction()

# Runs once every module is known: the test executable of each module that depends on CoreUObject,
# directly or through other modules, gets CoreUObjectTestSupport, which builds the registered
# types before the first test as the engine does at start-up.
function(brevamir_link_test_support)
	if(NOT TARGET CoreUObjectTestSupport)
		return()
	endif()
	get_property(modules GLOBAL PROPERTY BREVAMIR_MODULES)
	foreach(module IN LISTS modules)
		get_property(test_target GLOBAL PROPERTY BREVAMIR_MODULE_TESTS_${module})
		if(NOT test_target)
			continue()
		endif()
		set(pending ${module})
		set(seen)
		while(pending)
			list(POP_FRONT pending current)
			if(current IN_LIST seen)
				continue()
			endif()
			list(APPEND seen ${current})
			get_property(depends GLOBAL PROPERTY BREVAMIR_MODULE_DEPENDS_${current})
			list(APPEND pending ${depends})
		endwhile()
		if("CoreUObject" IN_LIST seen)
			target_link_libraries(${test_target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,CoreUObjectTestSupport>")
		endif()
	endforeach()
endfunction()
