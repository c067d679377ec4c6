#pragma once
// The cash windows' tests: the application object on a fresh demo database
// with the supervisor's session at Retiro and rights, the report control of
// the program over it, and the program's printer writing PDF files into a
// folder of the test.

#include <QTemporaryDir>

#include "AplicacionEnServidor.h"
#include "app/FuenteReporteAplicacion.h"
#include "platform/ControlReporte.h"
#include "platform/ListaImagenes.h"
#include "ui/ClsSeguridad.h"

namespace Caja {

struct Base : AplicacionEnServidor {
    explicit Base(const QString& legajo = QStringLiteral("1001"));
    ~Base();
    QString Valor(const QString& sql) const { return servidor.ConsultarSql(sql); }
    ClsSeguridad seguridad;
    FuenteReporteAplicacion fuente{app};
    Plataforma::ControlReporte control;
    QTemporaryDir carpeta;  // the program's folder and the PDF printer's
    QString carpetaAnterior;
    Plataforma::ListaImagenes imagenes;
};

} // namespace Caja
