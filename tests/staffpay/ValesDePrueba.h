/*
 * Sets up a voucher test in its constructor and takes the shared part down in its destructor. The
 * application fields are filled first, because the session statics in NEEDED1 are copied from them
 * and the rights are loaded for that user. Payments go through the application as one batch of
 * calls and come back as a movement number. The report control reads its data through the same
 * application object and writes into a temporary folder that disappears with the fixture.
 */
#pragma once
// A fresh demo database with the supervisor logged in at Tráfico Retiro,
// his rights loaded, the vouchers' print setting beside the program and a
// report control that writes its report to a file.

#include <QDir>
#include <QTemporaryDir>

#include "AplicacionEnServidor.h"
#include "Pruebas.h"
#include "app/FuenteReporteAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/ArchivosPrograma.h"
#include "platform/ControlReporte.h"
#include "ui/ClsSeguridad.h"
#include "ui/NEEDED1.h"
#include "ui/Ventana.h"

// Exito is a meta-object property, so code that holds this window as a plain QObject can set it by
// name.
class LlamadorVales : public Ventana {
    Q_OBJECT
    Q_PROPERTY(bool Exito MEMBER Exito)
public:
    LlamadorVales() : Ventana(nullptr, QStringLiteral("Llamador")) {}
    bool Exito = false;
};

struct ValesDePrueba : AplicacionEnServidor {
    ClsSeguridad seguridad;
    Plataforma::ControlReporte reporte;
    FuenteReporteAplicacion fuente{app};
    QTemporaryDir salida;

    ValesDePrueba()
    {
        app.Empresa = QStringLiteral("ZOL");
        app.Usuario = QStringLiteral("SUPERV");
        app.Legajo = QStringLiteral("1001");
        app.Agencia = QStringLiteral("RET001");
        app.Modulo = QStringLiteral("2");
        app.AppName = QStringLiteral("Zolm - Trafico");
        NEEDED1::UsuarioSesion = app.Usuario;
        // The static outlives this fixture, so the previous company is kept for the destructor to
        // put back.
        m_empresaSesion = std::exchange(NEEDED1::EmpresaSesion, app.Empresa);
        seguridad.CargarColleccionesPermisos();
        NEEDED1::Seguridad = &seguridad;
        Pruebas::EscribirArchivo(Plataforma::ArchivoDelPrograma(QStringLiteral("Reportes.Zolm")),
                                 "ZOL, 2, Reintegros_Vale.rpt, 0, 0, G, 0\r\nRPA, 2, Reintegros_Vale.rpt, 0, 0, G, 0\r\n");
        reporte.SetFuenteDatos(&fuente);
        reporte.Destination = Plataforma::ControlReporte::crptToFile;
        reporte.PrintFileName = Pdf();
    }
    ~ValesDePrueba()
    {
        // The static points at a member that is destroyed right after this body, so it is cleared
        // first.
        NEEDED1::Seguridad = nullptr;
        NEEDED1::EmpresaSesion = m_empresaSesion;
    }

    // The vouchers paid at the agency as the voucher list pays them; answers the payment's cash movement.
    QString Pagar(const QString& empresa, const QList<int>& numeros, const QString& agencia = QStringLiteral("RET001"))
    {
        // Order matters: the staging rows are emptied, one row per voucher is staged, and the
        // payment call comes last.
        LoteLlamadas lote;
        lote << Llamada(QStringLiteral("Personal_Reintegros_TmpDel"));
        for (int n : numeros)
            lote << Llamada(QStringLiteral("Personal_Reintegros_TmpIns")).Texto(empresa).Texto(QString::number(n));
        lote << Llamada(QStringLiteral("Personal_Reintegros_Pagar3"))
                    .Texto(empresa)
                    .Texto(agencia)
                    .Texto(app.Usuario)
                    .Texto(QString())
                    .Texto(QStringLiteral("1"))
                    .Texto(QStringLiteral("0"))
                    .Texto(QStringLiteral("0"))
                    .Texto(QStringLiteral("0"));
        const RespuestaGrabacion r = RespuestaGrabacion::Grabar(app, lote);
        // A refused batch gives an empty string, which callers can tell from a movement number.
        return r.Aceptada() ? r.Valor("Orden") : QString();
    }

    QString Pdf() const { return QDir(salida.path()).filePath(QStringLiteral("reporte.pdf")); }
    QString Valor(const QString& sql) const { return servidor.ConsultarSql(sql); }
    int Cuenta(const QString& sql) const { return Valor(sql).toInt(); }

private:
    QString m_empresaSesion;
};
