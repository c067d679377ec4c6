#pragma once
// Test registry: each test class registers itself with ZOLM_PRUEBA(Clase) and
// the shared main runs them all (ZOLM_PRUEBA=Clase in the environment runs one).
// The message-box and modal-show hooks are on for every test: no test can
// block on a real dialog.

#include <QObject>
#include <QtTest>
#include <functional>
#include <memory>

#include "platform/Mensajes.h"
#include "platform/Modal.h"

namespace Pruebas {

using Fabrica = std::function<std::unique_ptr<QObject>()>;
bool Registrar(const char* nombre, Fabrica fabrica);

// Clears what the hooks recorded and queued; call from init() of GUI tests.
void LimpiarGanchos();

// Texts of the message boxes shown since the last clean.
QStringList TextosMostrados();

// A file's bytes (empty when it cannot be read), and a file written whole.
QByteArray LeerArchivo(const QString& ruta);
void EscribirArchivo(const QString& ruta, const QByteArray& bytes);

// The text of a PDF file as pdftotext lays it out; empty when it cannot be read.
QString TextoDePdf(const QString& pdf);

} // namespace Pruebas

#define ZOLM_PRUEBA(Clase)                                                                         \
    static const bool zolm_registro_##Clase =                                                      \
        Pruebas::Registrar(#Clase, [] { return std::unique_ptr<QObject>(new Clase); });
