# SPDX-License-Identifier: GPL-3.0-or-later
# flite and the awb voice, compiled from Debian's flite source package with the build's own
# compiler, for the builds that have no Debian package to link (Windows, the browser).
# scripts/lib/debian-source.sh fetches the source; the file lists are those of flite's own
# makefiles, for a build that makes waves in memory only: no audio device, no sockets, files
# read with stdio and no memory mapping.
#   flite_from_source(FOLDER)   defines the static library trainer_flite_awb

function(flite_from_source folder)
    if(NOT EXISTS "${folder}/include/flite.h" OR NOT EXISTS "${folder}/lang/cmu_us_awb/cmu_us_awb.c")
        message(FATAL_ERROR "Not an unpacked flite source: ${folder}")
    endif()
    set(sources)
    macro(add_from subfolder)
        foreach(file ${ARGN})
            list(APPEND sources "${folder}/${subfolder}/${file}")
        endforeach()
    endmacro()
    add_from(src/audio auclient.c auserver.c audio.c au_streaming.c au_none.c)
    add_from(src/cg cst_cg.c cst_mlsa.c cst_mlpg.c cst_vc.c cst_cg_load_voice.c cst_cg_dump_voice.c cst_cg_map.c
        cst_spamf0.c)
    add_from(src/hrg cst_utterance.c cst_relation.c cst_item.c cst_ffeature.c cst_rel_io.c)
    add_from(src/lexicon cst_lexicon.c cst_lts.c cst_lts_rewrites.c)
    add_from(src/regex cst_regex.c regexp.c regsub.c)
    add_from(src/speech cst_wave.c cst_wave_io.c cst_track.c cst_track_io.c cst_wave_utils.c cst_lpcres.c
        rateconv.c g721.c g72x.c g723_24.c g723_40.c)
    add_from(src/stats cst_cart.c cst_viterbi.c cst_ss.c)
    add_from(src/synth cst_synth.c cst_utt_utils.c cst_voice.c cst_phoneset.c cst_ffeatures.c cst_ssml.c flite.c)
    add_from(src/utils cst_alloc.c cst_error.c cst_string.c cst_wchar.c cst_tokenstream.c cst_val.c cst_features.c
        cst_endian.c cst_socket.c cst_val_const.c cst_val_user.c cst_args.c cst_url.c cst_mmap_none.c
        cst_file_stdio.c)
    add_from(src/wavesynth cst_units.c cst_clunits.c cst_diphone.c cst_sigpr.c cst_sts.c cst_reflpc.c)
    add_from(lang/usenglish us_int_accent_cart.c us_int_tone_cart.c us_f0_model.c us_dur_stats.c us_durz_cart.c
        us_f0lr.c us_phoneset.c us_ffeatures.c us_phrasing_cart.c us_gpos.c us_text.c us_expand.c us_nums_cart.c
        us_aswd.c usenglish.c us_pos_cart.c)
    add_from(lang/cmulex cmu_lts_rules.c cmu_lts_model.c cmu_lex.c cmu_lex_entries.c cmu_lex_data.c cmu_postlex.c)
    add_from(lang/cmu_us_awb cmu_us_awb.c cmu_us_awb_cg_single_mcep_trees.c cmu_us_awb_cg.c
        cmu_us_awb_cg_single_params.c cmu_us_awb_cg_durmodel.c cmu_us_awb_cg_phonestate.c cmu_us_awb_cg_f0_trees.c
        cmu_us_awb_spamf0_accent_params.c cmu_us_awb_spamf0_phrase.c cmu_us_awb_spamf0_accent.c)

    if(WIN32)
        list(APPEND sources "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/flite_c99_snprintf.c")
    endif()
    add_library(trainer_flite_awb STATIC ${sources})
    target_include_directories(trainer_flite_awb SYSTEM PUBLIC "${folder}/include"
        PRIVATE "${folder}/lang/usenglish" "${folder}/lang/cmulex")
    target_compile_definitions(trainer_flite_awb PRIVATE CST_AUDIO_NONE CST_NO_SOCKETS)
    # Another project's code, built as its own makefiles build it: its warnings are not ours.
    target_compile_options(trainer_flite_awb PRIVATE -w -O2)
    set_target_properties(trainer_flite_awb PROPERTIES C_STANDARD 99 POSITION_INDEPENDENT_CODE ON AUTOMOC OFF)
endfunction()
