#pragma once
// The application object connected to a fresh embedded database, set as the
// program's one application object, with the standard set-up of typed fields.
// Its connection is logged in as the demo supervisor, so the server knows the
// session's user (the app's own fields are left to the test); Ingresar logs
// in as another user and sets them (IngresoDePrueba.h). Create one per test
// function:
//
//   AplicacionEnServidor a;
//   a.Sql("INSERT INTO Paradas (Parada, Descripcion) VALUES (991, 'Retiro')");
//   QVERIFY(a.app.ConsultarSQL("{Call Paradas_Cb}"));

#include <QTest>

#include "BaseDePrueba.h"
#include "IngresoDePrueba.h"
#include "app/ClsAplicacion.h"
#include "ui/NEEDED1.h"
#include "ui/FuncionesVarias_Grillas.h"

struct AplicacionEnServidor {
    ServidorPrueba servidor;
    ClsAplicacion app{servidor.Odbc()};
    AplicacionEnServidor()
    {
        QString texto;
        app.Connect(0, texto);
        NEEDED1::Aplicacion = &app;
        ClsAplicacion::ConfigurarCampo = FuncionesVarias::ConfigurarCampoEstandar;
        IngresoDePrueba::IniciarSesion(app, servidor, QStringLiteral("SUPERV"));
    }
    ~AplicacionEnServidor() { NEEDED1::Aplicacion = nullptr; }
    AplicacionEnServidor(const AplicacionEnServidor&) = delete;
    AplicacionEnServidor& operator=(const AplicacionEnServidor&) = delete;

    // The connection logged in as another demo user.
    bool Ingresar(const QString& usuario) { return IngresoDePrueba::Ingresar(app, servidor, usuario); }

    // SQL straight on the database file, for fixtures; the test fails on an error.
    void Sql(const QString& sql) { QCOMPARE(servidor.EjecutarSql(sql), QString()); }
};
