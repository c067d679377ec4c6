#pragma once
// The report control's data through the application object: the report's
// procedure is called on the session's connection with its arguments as texts.

#include "platform/ControlReporte.h"

class ClsAplicacion;

class FuenteReporteAplicacion : public Plataforma::FuenteDatosReporte {
public:
    explicit FuenteReporteAplicacion(ClsAplicacion& aplicacion) : m_aplicacion(aplicacion) {}
    bool ConsultarReporte(const QString& procedimiento, const QStringList& argumentos,
                          Plataforma::TablaReporte* tabla) override;

private:
    ClsAplicacion& m_aplicacion;
};
