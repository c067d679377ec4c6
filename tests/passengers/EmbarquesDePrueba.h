#pragma once
// A session on a fresh demo database for the boarding windows: the demo
// supervisor at the Retiro workstation, the program's folders of its own, and
// the demo services a boarding test works on.

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "BaseDePrueba.h"
#include "IngresoDePrueba.h"
#include "Pruebas.h"
#include "app/ClsAplicacion.h"
#include "app/FuenteReporteAplicacion.h"
#include "passengers/boarding/frmBoletosEmbarcados.h"
#include "platform/ArchivosPrograma.h"
#include "platform/ArchivosUsuario.h"
#include "platform/vaSpread.h"
#include "ui/ClsSeguridad.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/NEEDED1.h"

struct SesionEmbarque {
    ServidorPrueba servidor;
    ClsAplicacion app{servidor.Odbc()};
    ClsSeguridad seguridad;
    QTemporaryDir programa;

    SesionEmbarque()
    {
        QString texto;
        app.Connect(0, texto);
        app.Usuario = QStringLiteral("SUPERV");
        app.Legajo = QStringLiteral("1001");
        app.Empresa = QStringLiteral("ZOL");
        app.Agencia = QStringLiteral("RET001");
        app.Modulo = QStringLiteral("2");
        NEEDED1::Aplicacion = &app;
        // The connection logged in as the session's user, as the program logs in.
        IngresoDePrueba::IniciarSesion(app, servidor, app.Usuario);
        NEEDED1::EmpresaSesion = app.Empresa;
        NEEDED1::Seguridad = &seguridad;
        seguridad.CargarColleccionesPermisos();
        ClsAplicacion::ConfigurarCampo = FuncionesVarias::ConfigurarCampoEstandar;
        Plataforma::FijarCarpetaPrograma(programa.path());
        QDir(programa.path()).mkdir(QStringLiteral("usuario"));
        Plataforma::FijarCarpetaUsuario(programa.filePath(QStringLiteral("usuario")));
    }
    ~SesionEmbarque()
    {
        NEEDED1::Aplicacion = nullptr;
        NEEDED1::Seguridad = nullptr;
        Plataforma::FijarCarpetaPrograma(Pruebas::CarpetaDelPrograma());
        Plataforma::FijarCarpetaUsuario(QString());
    }
    SesionEmbarque(const SesionEmbarque&) = delete;
    SesionEmbarque& operator=(const SesionEmbarque&) = delete;

    QString Valor(const QString& sql) const { return servidor.ConsultarSql(sql); }
    void Sql(const QString& sql) const { QCOMPARE(servidor.EjecutarSql(sql), QString()); }

    struct Servicio {
        QString Id, Codigo, Fecha;  // Fecha as the board passes it, "mm/dd/yyyy hh:nn"
    };
    Servicio DeId(const QString& id) const
    {
        return {id, Valor("SELECT trim(Servicio) FROM Servicios WHERE ServicioId = " + id),
                Valor("SELECT strftime('%m/%d/%Y %H:%M', Fecha) FROM Servicios WHERE ServicioId = " + id)};
    }
    // The demo service of yesterday whose boarded list was saved.
    Servicio ConLista() const { return DeId(Valor("SELECT min(ServicioId) FROM ServiciosEmbarcados")); }
    // The first service of Zolm open for boarding: its stretch has the demo's open tickets 45000011 to 45000013.
    Servicio ConAbiertos() const
    {
        return DeId(Valor("SELECT ServicioId FROM Servicios WHERE Empresa = 'ZOL' AND Embarque = 'A' "
                          "AND Recorrido IS NOT NULL ORDER BY Fecha, Servicio LIMIT 1"));
    }
    QDateTime Salida(const Servicio& s) const
    {
        return QDateTime::fromString(s.Fecha, QStringLiteral("MM/dd/yyyy HH:mm"));
    }

    // The boarding window of a service, loaded as the board opens it.
    std::unique_ptr<frmBoletosEmbarcados> Abrir(const Servicio& s, int programa = 1) const
    {
        auto v = std::make_unique<frmBoletosEmbarcados>();
        v->Empresa = QStringLiteral("ZOL");
        v->Servicio = s.Codigo;
        v->Fecha = s.Fecha;
        v->Programa = programa;
        [[maybe_unused]] const bool cargada = v->Cargar();
        return v;
    }
};

// The row of the boarded list whose ticket is numero; 0 when none.
inline int FilaDeBoleto(const frmBoletosEmbarcados& v, const QString& numero)
{
    for (int fila = 1; fila <= v.grdEmbarcados->MaxRows(); ++fila)
        if (v.Recortado(fila, frmBoletosEmbarcados::C::Boleto) == numero)
            return fila;
    return 0;
}

// The report data through the session, each call recorded as
// "procedure|argument|argument...".
struct FuenteReporteObservada : FuenteReporteAplicacion {
    using FuenteReporteAplicacion::FuenteReporteAplicacion;
    QStringList Llamadas;
    bool ConsultarReporte(const QString& procedimiento, const QStringList& argumentos,
                          Plataforma::TablaReporte* tabla) override
    {
        Llamadas << (QStringList{procedimiento} + argumentos).join(u'|');
        return FuenteReporteAplicacion::ConsultarReporte(procedimiento, argumentos, tabla);
    }
};
