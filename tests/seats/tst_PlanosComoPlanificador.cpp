// The seat-map list as a planner opens it, on a copy of the demo database,
// with real message boxes and modal windows: run by hand on a screen with
// ZOLM_PLANOS_INTERACTIVO=1 (ZOLM_PRUEBA=PruebaPlanosComoPlanificador), skipped otherwise.

#include "PlanosDePrueba.h"
#include "Pruebas.h"
#include "seats/frmPlanoMicroabm.h"

class PruebaPlanosComoPlanificador : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void listaDePlanos()
    {
        if (!qEnvironmentVariableIsSet("ZOLM_PLANOS_INTERACTIVO"))
            QSKIP("Opened by hand with ZOLM_PLANOS_INTERACTIVO=1");
        AplicacionEnServidor a;
        a.app.Usuario = QStringLiteral("SUPERV");
        a.app.Empresa = QStringLiteral("ZOL");
        a.app.Legajo = QStringLiteral("1001");
        Plataforma::GanchoMensajes::Activar(false);
        Plataforma::GanchoModal::Activar(false);
        {
            frmPlanoMicroabm w;
            w.EsTrafico = true;
            w.PermisoActualizar = true;
            QVERIFY(w.Design());
            w.exec();
        }
        Plataforma::GanchoMensajes::Activar(true);
        Plataforma::GanchoModal::Activar(true);
    }
};

ZOLM_PRUEBA(PruebaPlanosComoPlanificador)
#include "tst_PlanosComoPlanificador.moc"
