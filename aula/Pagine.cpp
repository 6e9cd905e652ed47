// SPDX-FileCopyrightText: 2026 The simulazione developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pagine.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>
#include <map>
#include <string_view>

namespace sim {

namespace {

/// Only the host itself, no framing.
constexpr const char* politica =
    "default-src 'self'; connect-src 'self'; img-src 'self' data:; style-src 'self'; script-src 'self'; "
    "frame-ancestors 'none'; base-uri 'none'; form-action 'none'";

const char* motivo(int stato) {
    switch (stato) {
        case 101: return "Switching Protocols";
        case 200: return "OK";
        case 400: return "Bad Request";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 426: return "Upgrade Required";
        case 431: return "Request Header Fields Too Large";
        default: return "Error";
    }
}

struct TFile {
    QByteArray tipo, contenuto;
};

QByteArray tipoDiFile(const QString& nome) {
    if (nome.endsWith(".html")) return "text/html; charset=utf-8";
    if (nome.endsWith(".js")) return "text/javascript; charset=utf-8";
    if (nome.endsWith(".css")) return "text/css; charset=utf-8";
    return "image/svg+xml";
}

/// The page's file at the path, read once from the resources; none for any other path.
const TFile* fileDellaPagina(std::string_view percorso) {
    static const QRegularExpression nomeAmmesso("^/([a-z0-9_-]+\\.(html|js|css|svg))?$");
    static std::map<std::string, TFile, std::less<>> letti;
    const QString p = QString::fromUtf8(percorso.data(), static_cast<qsizetype>(percorso.size()));
    const QRegularExpressionMatch m = nomeAmmesso.match(p);
    if (!m.hasMatch()) return nullptr;
    const QString nome = m.captured(1).isEmpty() ? QStringLiteral("index.html") : m.captured(1);
    if (const auto i = letti.find(nome.toStdString()); i != letti.end()) return &i->second;
    QFile f(":/aula/pagina/" + nome);
    if (!f.open(QIODevice::ReadOnly)) return nullptr;
    return &letti.emplace(nome.toStdString(), TFile{tipoDiFile(nome), f.readAll()}).first->second;
}

/// Status line and headers; `altre` are the answer's own headers, each ending with CRLF.
QByteArray testata(int stato, const QByteArray& tipo, qsizetype lunghezza, const QByteArray& altre) {
    QByteArray t = "HTTP/1.1 " + QByteArray::number(stato) + ' ' + motivo(stato) + "\r\n";
    t += "Content-Security-Policy: ";
    t += politica;
    t += "\r\nX-Content-Type-Options: nosniff\r\nCache-Control: no-store\r\nReferrer-Policy: no-referrer\r\n";
    if (!tipo.isEmpty()) t += "Content-Type: " + tipo + "\r\n";
    if (lunghezza >= 0) t += "Content-Length: " + QByteArray::number(lunghezza) + "\r\n";
    return t + altre;
}

TRispostaHttp testo(int stato, const QByteArray& corpo, const QByteArray& altre, DopoRisposta dopo) {
    return {testata(stato, "text/plain; charset=utf-8", corpo.size(), altre) + "\r\n" + corpo, dopo};
}

/// The connection goes on after the answer: HTTP/1.1 unless told to close,
/// HTTP/1.0 only when asked to; never after a body this host does not read.
DopoRisposta dopoLaRisposta(const TRichiestaHttp& r) {
    const bool conCorpo = r.valore("transfer-encoding") || r.valore("content-length").value_or("0") != "0";
    if (conCorpo || r.haToken("connection", "close")) return DopoRisposta::Chiudi;
    if (r.versione == "HTTP/1.0" && !r.haToken("connection", "keep-alive")) return DopoRisposta::Chiudi;
    return DopoRisposta::Continua;
}

QByteArray chiusura(DopoRisposta dopo) { return dopo == DopoRisposta::Chiudi ? "Connection: close\r\n" : ""; }


bool chiaveValida(std::string_view chiave) {
    const QByteArray c(chiave.data(), static_cast<qsizetype>(chiave.size()));
    const auto decodificata = QByteArray::fromBase64Encoding(c, QByteArray::AbortOnBase64DecodingErrors);
    return decodificata && decodificata.decoded.size() == 16;
}

TRispostaHttp strettaDiMano(const TRichiestaHttp& r) {
    const DopoRisposta dopo = dopoLaRisposta(r);
    if (r.metodo != "GET") return testo(405, "Solo WebSocket.\n", "Allow: GET\r\n" + chiusura(dopo), dopo);
    if (!r.haToken("upgrade", "websocket"))
        return testo(426, "Solo WebSocket.\n", "Upgrade: websocket\r\n" + chiusura(dopo), dopo);
    if (r.valore("sec-websocket-version") != "13")
        return testo(426, "Versione di WebSocket non supportata.\n",
                     "Sec-WebSocket-Version: 13\r\nUpgrade: websocket\r\n" + chiusura(dopo), dopo);
    const auto chiave = r.valore("sec-websocket-key");
    if (r.versione != "HTTP/1.1" || !r.haToken("connection", "upgrade") || !chiave || !chiaveValida(*chiave))
        return rifiutoHttp(400);
    return {testata(101, {}, -1,
                    "Upgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Accept: " +
                        accettazioneWebSocket({chiave->data(), static_cast<qsizetype>(chiave->size())}) +
                        "\r\n") +
                "\r\n",
            DopoRisposta::WebSocket};
}

TRispostaHttp rispostaPiena(const TRichiestaHttp& r) {
    if (r.percorso == "/aula") return strettaDiMano(r);
    const DopoRisposta dopo = dopoLaRisposta(r);
    const TFile* f = fileDellaPagina(r.percorso);
    if (!f) return testo(404, "Non trovato.\n", chiusura(dopo), dopo);
    if (r.metodo != "GET" && r.metodo != "HEAD")
        return testo(405, "Metodo non ammesso.\n", "Allow: GET, HEAD\r\n" + chiusura(dopo), dopo);
    return {testata(200, f->tipo, f->contenuto.size(), chiusura(dopo)) + "\r\n" + f->contenuto, dopo};
}

}  // namespace

TRispostaHttp rispostaA(const TRichiestaHttp& r) {
    TRispostaHttp risposta = rispostaPiena(r);
    // The answer to a HEAD is the head alone, errors' too: a client reads no body after it
    // (RFC 9112 6.3), and would take one for the next answer.
    if (r.metodo == "HEAD") risposta.testo.truncate(risposta.testo.indexOf("\r\n\r\n") + 4);
    return risposta;
}

QByteArray accettazioneWebSocket(const QByteArray& chiave) {
    return QCryptographicHash::hash(chiave + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11", QCryptographicHash::Sha1)
        .toBase64();
}

TRispostaHttp rifiutoHttp(int stato) {
    return testo(stato, stato == 431 ? "Intestazioni troppo lunghe.\n" : "Richiesta non valida.\n",
                 "Connection: close\r\n", DopoRisposta::Chiudi);
}

}  // namespace sim
