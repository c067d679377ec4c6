#pragma once
// The passenger windows' client against a fresh demo database, logged in as
// the demo supervisor at a Retiro workstation.

#include "AplicacionEnServidor.h"
#include "ui/ClsSeguridad.h"

struct ClientePasajeros : AplicacionEnServidor {
    ClientePasajeros()
    {
        app.Empresa = QStringLiteral("ZOL");
        app.Legajo = QStringLiteral("1001");
        app.Usuario = QStringLiteral("SUPERV");
        app.Agencia = QStringLiteral("RET001");
        app.Modulo = QStringLiteral("2");
        NEEDED1::UsuarioSesion = app.Usuario;
        NEEDED1::EmpresaSesion = app.Empresa;
        seguridad.CargarColleccionesPermisos();
        NEEDED1::Seguridad = &seguridad;
    }
    ~ClientePasajeros() { NEEDED1::Seguridad = nullptr; }
    QString Valor(const QString& sql) const { return servidor.ConsultarSql(sql); }
    ClsSeguridad seguridad;
};
