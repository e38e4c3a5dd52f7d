# hexfront_layer(NAME DEPENDS deps...)
# Makes the static library hexfront_NAME from every .cpp under src/NAME. A layer with no sources
# yet is an interface library, so the layers above can already name it. DEPENDS is also what
# scripts/check_layers.py holds the layer's includes to (src/README.md).
function(hexfront_layer name)
    cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
    set(target hexfront_${name})
    if(sources)
        add_library(${target} STATIC ${sources})
        target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${target} PUBLIC ${ARG_DEPENDS})
    else()
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${target} INTERFACE ${ARG_DEPENDS})
    endif()
endfunction()

# hexfront_test_suite(LAYER)
# One GoogleTest program per layer from every .cpp under tests/LAYER.
function(hexfront_test_suite layer)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${layer}/*.cpp)
    if(NOT sources)
        return()
    endif()
    set(target test_${layer})
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE hexfront_${layer} hexfront_test_support GTest::gtest_main
                          GTest::gmock ${ARGN})
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
                         PROPERTIES ENVIRONMENT "HEXFRONT_ASSETS=${PROJECT_SOURCE_DIR}/assets")
endfunction()
