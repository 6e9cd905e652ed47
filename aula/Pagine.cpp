// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pagine.h"

#include <QFile>
#include <QHttpServerResponder>
#include <QRegularExpression>

namespace sim {

namespace {

/// What every answer of the HTTP side carries: only the host itself, no framing.
const char* politica =
    "default-src 'self'; connect-src 'self'; img-src 'self' data:; style-src 'self'; script-src 'self'; "
    "frame-ancestors 'none'; base-uri 'none'; form-action 'none'";

// Serves the students' page from the program's resources and keeps /aula for the WebSocket.
// servePagine sets up the routes; those for pages call pagina, which checks the name, opens the
// resource and takes the content type from here. Answers returned as a QHttpServerResponse get
// their common headers in the afterRequest hook, while handlers that write through a responder
// bypass it and set their own.
QByteArray tipoDiFile(const QString& nome) {
    if (nome.endsWith(".html")) return "text/html; charset=utf-8";
    if (nome.endsWith(".js")) return "text/javascript; charset=utf-8";
    if (nome.endsWith(".css")) return "text/css; charset=utf-8";
    if (nome.endsWith(".svg")) return "image/svg+xml";
    return "application/octet-stream";
}

QHttpServerResponse pagina(const QString& nome) {
    // The whole name must match: lower case, a single dot, no slash. "app.js" passes, while
    // "../app.js" and "App.js" do not.
    static const QRegularExpression nomeAmmesso("^[a-z0-9_-]+\\.(html|js|css|svg)$");
    QFile f(":/aula/pagina/" + nome);
    // The name is checked first, so a refused one is never opened; it gets the same answer as a
    // missing resource.
    if (!nomeAmmesso.match(nome).hasMatch() || !f.open(QIODevice::ReadOnly))
        return QHttpServerResponse("text/plain; charset=utf-8", "Non trovato.\n",
                                   QHttpServerResponse::StatusCode::NotFound);
    return QHttpServerResponse(tipoDiFile(nome), f.readAll());
}

}  // namespace

void servePagine(QHttpServer& http) {
    // The WebSocket's handshake: the server takes the socket over when this
    // route has written nothing.
    http.route("/aula", [](const QHttpServerRequest& richiesta, QHttpServerResponder&& risposta) {
        // compare gives 0 when the texts are equal, in whatever case the client wrote them.
        if (richiesta.value("upgrade").compare("websocket", Qt::CaseInsensitive) == 0) return;
        risposta.write("Solo WebSocket.\n",
                       {{"Content-Type", "text/plain; charset=utf-8"}, {"Content-Security-Policy", politica}},
                       QHttpServerResponder::StatusCode::UpgradeRequired);
    });
    http.route("/", [] { return pagina("index.html"); });
    // Takes a single path segment; a deeper path such as /a/b goes to the missing handler.
    http.route("/<arg>", [](const QString& nome) { return pagina(nome); });
    http.afterRequest([](QHttpServerResponse&& r) {
        r.addHeader("Content-Security-Policy", politica);
        r.addHeader("X-Content-Type-Options", "nosniff");
        // Keeps browsers from storing the page, so each load asks the host again.
        r.addHeader("Cache-Control", "no-store");
        return std::move(r);
    });
    http.setMissingHandler([](const QHttpServerRequest&, QHttpServerResponder&& risposta) {
        risposta.write("Non trovato.\n",
                       {{"Content-Type", "text/plain; charset=utf-8"}, {"Content-Security-Policy", politica}},
                       QHttpServerResponder::StatusCode::NotFound);
    });
}

}  // namespace sim
