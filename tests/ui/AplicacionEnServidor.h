#pragma once
// The application object connected to a fresh embedded database, set as the
// program's one application object, with the standard set-up of typed fields.

#include <QTest>

#include "BaseDePrueba.h"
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
    }
    ~AplicacionEnServidor() { NEEDED1::Aplicacion = nullptr; }
    void Sql(const QString& sql) { QCOMPARE(servidor.EjecutarSql(sql), QString()); }
};
