# Modules of the project: one static library each, with the reflection code that HeaderTool
# generates from the module's reflected headers compiled into it.
#
#   moxu_add_module(<Name>
#       [LAYOUT PUBLIC_PRIVATE|FLAT]     Public/ + Private/ (engine modules) or one folder (game module)
#       [PACKAGE /Script/<Name>]         reflected package; defaults to /Script/<Name>
#       [DEPENDS <module>...]            modules whose headers and reflection this one uses
#       [LIBS <target>...])              further libraries
#
# A header is reflected when a line starts with UCLASS, USTRUCT, UENUM, UINTERFACE or a dynamic
# delegate declaration. Editing any header reconfigures, so the list stays right.

set(MOXU_INTERMEDIATE_DIR "${CMAKE_BINARY_DIR}/Intermediate")
set_property(GLOBAL PROPERTY MOXU_LINK_FUNCTIONS "")

function(moxu_add_module Name)
	cmake_parse_arguments(ARG "" "LAYOUT;PACKAGE" "DEPENDS;LIBS" ${ARGN})
	if(NOT ARG_LAYOUT)
		set(ARG_LAYOUT PUBLIC_PRIVATE)
	endif()
	if(NOT ARG_PACKAGE)
		set(ARG_PACKAGE "/Script/${Name}")
	endif()

	set(Root "${CMAKE_CURRENT_SOURCE_DIR}")
	if(ARG_LAYOUT STREQUAL "FLAT")
		file(GLOB_RECURSE Headers CONFIGURE_DEPENDS "${Root}/*.h")
		file(GLOB_RECURSE Sources CONFIGURE_DEPENDS "${Root}/*.cpp")
		set(PublicDirs "${Root}")
	else()
		file(GLOB_RECURSE Headers CONFIGURE_DEPENDS "${Root}/Public/*.h" "${Root}/Private/*.h")
		file(GLOB_RECURSE Sources CONFIGURE_DEPENDS "${Root}/Private/*.cpp")
		set(PublicDirs "${Root}/Public")
	endif()

	set(IntDir "${MOXU_INTERMEDIATE_DIR}/${Name}")
	set(Reflected "")
	set(Generated "")
	foreach(Header IN LISTS Headers)
		set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${Header}")
		file(STRINGS "${Header}" Marks REGEX "^[ \t]*(UCLASS|USTRUCT|UENUM|UINTERFACE|DECLARE_DYNAMIC_MULTICAST_DELEGATE)")
		if(Marks)
			list(APPEND Reflected "${Header}")
			get_filename_component(Base "${Header}" NAME_WE)
			list(APPEND Generated "${IntDir}/${Base}.generated.h" "${IntDir}/${Base}.gen.cpp")
		endif()
	endforeach()

	add_library(${Name} STATIC ${Sources} ${Headers})
	target_include_directories(${Name} PUBLIC ${PublicDirs} "${IntDir}")
	if(ARG_LAYOUT STREQUAL "PUBLIC_PRIVATE")
		target_include_directories(${Name} PRIVATE "${Root}/Private")
	endif()
	string(TOUPPER "${Name}" Upper)
	target_compile_definitions(${Name} PUBLIC "${Upper}_API=")
	target_link_libraries(${Name} PUBLIC ${ARG_DEPENDS} ${ARG_LIBS})

	if(Reflected)
		set(TypesOut "${IntDir}/${Name}.types")
		set(TypesIn "")
		foreach(Dep IN LISTS ARG_DEPENDS)
			get_property(DepTypes GLOBAL PROPERTY MOXU_TYPES_${Dep})
			list(APPEND TypesIn ${DepTypes})
		endforeach()
		set(TypesArgs "")
		foreach(T IN LISTS TypesIn)
			list(APPEND TypesArgs --types "${T}")
		endforeach()
		list(APPEND Generated "${IntDir}/${Name}.init.gen.cpp")
		add_custom_command(
			OUTPUT ${Generated} "${TypesOut}"
			COMMAND HeaderTool --module ${Name} --package ${ARG_PACKAGE} --output "${IntDir}"
				--types-out "${TypesOut}" --root "${PROJECT_SOURCE_DIR}" ${TypesArgs} ${Reflected}
			DEPENDS HeaderTool ${Reflected} ${TypesIn}
			COMMENT "HeaderTool: ${Name}"
			VERBATIM)
		set_source_files_properties(${Generated} PROPERTIES GENERATED TRUE)
		target_sources(${Name} PRIVATE ${Generated})
		set_property(GLOBAL PROPERTY MOXU_TYPES_${Name} "${TypesOut}" ${TypesIn})
		set_property(GLOBAL APPEND PROPERTY MOXU_LINK_FUNCTIONS "EmptyLinkFunctionForGeneratedCode${Name}")
	endif()
endfunction()

# A module that declares itself with IMPLEMENT_MODULE / IMPLEMENT_PRIMARY_GAME_MODULE has a link
# function of its own that the link list must reference too.
function(moxu_module_has_registrant Name)
	set_property(GLOBAL APPEND PROPERTY MOXU_LINK_FUNCTIONS "EmptyLinkFunctionForStaticInitialization${Name}")
endfunction()

# Static libraries drop object files that nothing references, and with them their static
# registrants. Each linked program compiles a list that references every module's link function;
# nothing calls the list, it only keeps the objects in.
function(moxu_link_modules Target)
	get_property(Functions GLOBAL PROPERTY MOXU_LINK_FUNCTIONS)
	set(Decls "")
	set(Calls "")
	foreach(F IN LISTS Functions)
		string(APPEND Decls "extern void ${F}();\n")
		string(APPEND Calls "\t${F}();\n")
	endforeach()
	set(ListFile "${CMAKE_CURRENT_BINARY_DIR}/${Target}.linklist.gen.cpp")
	file(GENERATE OUTPUT "${ListFile}" CONTENT
"// Generated: keeps every module's static registrants in this program.\n${Decls}\nvoid MOXUStaticLinkList()\n{\n${Calls}}\n")
	target_sources(${Target} PRIVATE "${ListFile}")
	target_link_libraries(${Target} PRIVATE ${ARGN})
endfunction()
