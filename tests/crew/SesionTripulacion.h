#pragma once
// The session the staff tests share: a fresh demo database, supervisor 1001
// of ZOL at office RET001 in module 2, and the database read back.

#include <QString>

#include "AplicacionEnServidor.h"
#include "ui/ClsSeguridad.h"
#include "ui/NEEDED1.h"

struct SesionTripulacion : AplicacionEnServidor {
    SesionTripulacion()
    {
        app.Empresa = QStringLiteral("ZOL");
        app.Legajo = QStringLiteral("1001");
        app.Usuario = QStringLiteral("SUPERV");
        app.Agencia = QStringLiteral("RET001");
        app.Modulo = QStringLiteral("2");
        NEEDED1::UsuarioSesion = app.Usuario;
        NEEDED1::EmpresaSesion = app.Empresa;
    }
    QString Valor(const QString& sql) const { return servidor.ConsultarSql(sql); }
    int Cuenta(const QString& sql) const { return Valor(sql).toInt(); }
};

// The same session with its user's permissions as the program's security.
struct SesionTripulacionConPermisos : SesionTripulacion {
    SesionTripulacionConPermisos()
    {
        seguridad.CargarColleccionesPermisos();
        NEEDED1::Seguridad = &seguridad;
    }
    ClsSeguridad seguridad;
};
