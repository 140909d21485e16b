// SPDX-License-Identifier: GPL-3.0-or-later
// The voice on Windows: the Speech API's (SAPI) voice for English, spoken asynchronously. The
// class and interface ids are written out here, so that no import library is needed for them.
#include "platform/voice.h"

#include <QString>

#include <windows.h>
#include <objbase.h>
#include <sapi.h>

namespace {

const CLSID spVoiceClass = {0x96749377, 0x3391, 0x11D2, {0x9E, 0xE3, 0x00, 0xC0, 0x4F, 0x79, 0x73, 0x96}};
const IID spVoiceInterface = {0x6C44DF74, 0x72B9, 0x4992, {0xA1, 0xEC, 0xEF, 0x99, 0x6E, 0x04, 0x22, 0xD4}};
const CLSID tokenCategoryClass = {0xA910187F, 0x0C7A, 0x45AC, {0x92, 0xCC, 0x59, 0xED, 0xAF, 0xB7, 0x7B, 0x53}};
const IID tokenCategoryInterface = {0x2D3D3845, 0x39AF, 0x4850, {0xBB, 0xF9, 0x40, 0xB4, 0x97, 0x80, 0x01, 0x1D}};
const wchar_t voicesCategory[] = L"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Speech\\Voices";

// The first installed voice for British, then American English; nullptr where there is none.
ISpObjectToken *englishVoiceToken()
{
    ISpObjectTokenCategory *category = nullptr;
    if (FAILED(CoCreateInstance(tokenCategoryClass, nullptr, CLSCTX_ALL, tokenCategoryInterface,
                                reinterpret_cast<void **>(&category))))
        return nullptr;
    ISpObjectToken *found = nullptr;
    if (SUCCEEDED(category->SetId(voicesCategory, FALSE))) {
        for (const wchar_t *language : {L"Language=809", L"Language=409"}) {
            IEnumSpObjectTokens *tokens = nullptr;
            if (FAILED(category->EnumTokens(language, nullptr, &tokens)) || !tokens) continue;
            ULONG fetched = 0;
            tokens->Next(1, &found, &fetched);
            tokens->Release();
            if (found) break;
        }
    }
    category->Release();
    return found;
}

ISpVoice *voice()
{
    static ISpVoice *const english = []() -> ISpVoice * {
        ISpObjectToken *token = englishVoiceToken();
        if (!token) return nullptr;
        ISpVoice *made = nullptr;
        if (FAILED(CoCreateInstance(spVoiceClass, nullptr, CLSCTX_ALL, spVoiceInterface,
                                    reinterpret_cast<void **>(&made))))
            made = nullptr;
        if (made && FAILED(made->SetVoice(token))) {
            made->Release();
            made = nullptr;
        }
        token->Release();
        return made;
    }();
    return english;
}

}  // namespace

void prepareVoice() {}

bool voiceReady() { return voice() != nullptr; }

void sayWithVoice(const QString &text)
{
    if (ISpVoice *english = voice())
        english->Speak(reinterpret_cast<LPCWSTR>(text.utf16()), SPF_ASYNC | SPF_PURGEBEFORESPEAK | SPF_IS_NOT_XML,
                       nullptr);
}
