// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The HTTP side of a lesson's host: the students' page from the program's
// resources, nothing else, every answer with a policy that lets the page
// reach only the host itself; /aula is left to the WebSocket.

#include <QHttpServer>

namespace sim {

void servePagine(QHttpServer& http);

}  // namespace sim
