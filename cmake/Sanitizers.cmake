# AddressSanitizer + UndefinedBehaviorSanitizer for the whole build when asked.
if(KORVEL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
# ThreadSanitizer (it cannot be combined with AddressSanitizer): the drawing and decoding
# threads' tests are built and run with it on their own.
if(KORVEL_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()
