// SPDX-FileCopyrightText: 2026 The Clairdeck developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/WindowSet.h"

#include "about/Unit10.h"
#include "about/Unit7.h"
#include "about/Unit8.h"
#include "app/Unit1.h"
#include "app/Unit5.h"
#include "game/Unit2.h"
#include "game/Unit3.h"
#include "platform/Application.h"
#include "session/Unit11.h"
#include "session/Unit12.h"
#include "session/Unit6.h"

void CreateWindowSet()
{
    Application::createForm(Form1);
    Application::createForm(Form2);
    Application::createForm(Form3);
    Application::createForm(Form5);
    Application::createForm(Form6);
    Application::createForm(Form7);
    Application::createForm(Form8);
    Application::createForm(Form10);
    Application::createForm(Form11);
    Application::createForm(Form12);
}

void DestroyWindowSet()
{
    Application::destroyForms();
    Form1 = nullptr;
    Form2 = nullptr;
    Form3 = nullptr;
    Form5 = nullptr;
    Form6 = nullptr;
    Form7 = nullptr;
    Form8 = nullptr;
    Form10 = nullptr;
    Form11 = nullptr;
    Form12 = nullptr;
}
