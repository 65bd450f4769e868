# The module: every source of the subsystem folders, compiled once into an object
# library, then linked into the shared library ZORQelInertia (hidden visibility,
# only what the export macro marks is visible) and into the module's test programs.
file(GLOB_RECURSE ZOR_MODULE_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/foundation/*.cpp
  ${CMAKE_SOURCE_DIR}/engine/*.cpp
  ${CMAKE_SOURCE_DIR}/feature/*.cpp
  ${CMAKE_SOURCE_DIR}/report/*.cpp
  ${CMAKE_SOURCE_DIR}/command/*.cpp)
add_library(ZORQelInertia_objs OBJECT ${ZOR_MODULE_SOURCES})
target_include_directories(ZORQelInertia_objs PUBLIC
  ${CMAKE_SOURCE_DIR}/foundation ${CMAKE_SOURCE_DIR}/engine ${CMAKE_SOURCE_DIR}/feature
  ${CMAKE_SOURCE_DIR}/report ${CMAKE_SOURCE_DIR}/command)
target_compile_definitions(ZORQelInertia_objs PRIVATE ZOR_QEL_BUILD)
target_link_libraries(ZORQelInertia_objs PUBLIC ZORHost)

add_library(ZORQelInertia SHARED $<TARGET_OBJECTS:ZORQelInertia_objs>)
target_link_libraries(ZORQelInertia PUBLIC ZORHost)
