#pragma once
// The application object connected to a scripted driver, with the call log
// cleared after the connection.

#include "OdbcGuion.h"
#include "Pruebas.h"
#include "app/ClsAplicacion.h"
#include "ui/frmCerrarModulo.h"

struct AplicacionGuionada {
    Pruebas::OdbcGuion odbc;
    ClsAplicacion app{odbc};

    AplicacionGuionada()
    {
        QString texto = QStringLiteral("DSN=ZOLM");
        app.Connect(0, texto);
        odbc.LimpiarRegistro();
    }
};

// A column for tables of cases.
inline Pruebas::ColumnaGuion Col(const QString& nombre, short tipo = Db::SqlTipo::VARCHAR,
                                 Db::Len largo = 50)
{
    return {nombre, tipo, largo};
}

// Message boxes shown since the last clean, as "texto|titulo|icono".
inline QStringList CajasMostradas()
{
    QStringList cajas;
    for (const auto& m : Plataforma::GanchoMensajes::Mostrados())
        cajas << QStringLiteral("%1|%2|%3").arg(m.texto, m.titulo).arg(m.icono);
    return cajas;
}

// While it lives, ending the program only counts the ends.
struct FinObservado {
    int veces = 0;
    std::function<void()> original = frmCerrarModulo::FinPrograma;
    FinObservado() { frmCerrarModulo::FinPrograma = [this] { ++veces; }; }
    ~FinObservado() { frmCerrarModulo::FinPrograma = original; }
    FinObservado(const FinObservado&) = delete;
    FinObservado& operator=(const FinObservado&) = delete;
};
