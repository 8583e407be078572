# The files of pix/, named once: the paint tool writes them (tools/), the
# install carries them (packaging/), and the game opens them by the names of
# the header made from this list (pix_files.h, generated into the build).
set(TANDORA_TABLE_PICTURE back2.bmp)
set(TANDORA_BALL_PICTURE bal1.bmp)
set(TANDORA_BALL_MASK bal1m.bmp)
set(TANDORA_CHIP_PREFIX chip)  # chip1.bmp .. chip9.bmp
set(TANDORA_CHIP_MASK chipm.bmp)
set(TANDORA_CLICK_SOUND sound7.wav)
set(TANDORA_DROP_SOUND drop.wav)
set(TANDORA_ICON_PREFIX tandora)  # tandora32.png ...
set(TANDORA_ICON_SIZES 32 48 64 128 256)

set(TANDORA_PIX_NAMES ${TANDORA_TABLE_PICTURE} ${TANDORA_BALL_PICTURE} ${TANDORA_BALL_MASK} ${TANDORA_CHIP_MASK}
    ${TANDORA_CLICK_SOUND} ${TANDORA_DROP_SOUND})
foreach(k RANGE 1 9)
  list(APPEND TANDORA_PIX_NAMES ${TANDORA_CHIP_PREFIX}${k}.bmp)
endforeach()
foreach(size IN LISTS TANDORA_ICON_SIZES)
  list(APPEND TANDORA_PIX_NAMES ${TANDORA_ICON_PREFIX}${size}.png)
endforeach()

# The pictures of the table are also painted at these scales, each scale a set
# with the same names in its own folder (pix/2x/, pix/3x/): a set's pictures
# are k times the size of pix/ itself and drawn at that resolution. The sounds
# and the icons have no sets.
set(TANDORA_PIX_SET_SCALES 2 3)
set(TANDORA_PIX_SET_SUFFIX x)  # pix/<scale>x/
set(TANDORA_PIX_SET_NAMES ${TANDORA_TABLE_PICTURE} ${TANDORA_BALL_PICTURE} ${TANDORA_BALL_MASK} ${TANDORA_CHIP_MASK})
foreach(k RANGE 1 9)
  list(APPEND TANDORA_PIX_SET_NAMES ${TANDORA_CHIP_PREFIX}${k}.bmp)
endforeach()
# Every file of every set, relative to pix/ (2x/back2.bmp ...).
set(TANDORA_PIX_SET_FILES)
foreach(scale IN LISTS TANDORA_PIX_SET_SCALES)
  list(TRANSFORM TANDORA_PIX_SET_NAMES PREPEND ${scale}${TANDORA_PIX_SET_SUFFIX}/ OUTPUT_VARIABLE set_files)
  list(APPEND TANDORA_PIX_SET_FILES ${set_files})
endforeach()

list(JOIN TANDORA_ICON_SIZES ", " TANDORA_ICON_SIZES_CXX)
list(JOIN TANDORA_PIX_SET_SCALES ", " TANDORA_PIX_SET_SCALES_CXX)
configure_file(${CMAKE_CURRENT_LIST_DIR}/pix_files.h.in ${PROJECT_BINARY_DIR}/generated/pix_files.h @ONLY)
