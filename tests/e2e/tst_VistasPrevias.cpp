// Every print preview as a user opens it in the running program on the demo
// database, on a 1366 x 768 screen: the route sheet from the board, the
// staff listing, the tachograph-card report, the cash-box closing and the
// seat-map print each open filling the screen's work area with the page at
// least fitted to the window's width, whatever window state their caller set.
#include <QAbstractButton>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTreeView>

#include "EnlacesDeLaBarra.h"
#include "Pruebas.h"
#include "PruebaConPrograma.h"
#include "SesionPrograma.h"
#include "Usuario.h"
#include "VentanasDelRegistro.h"
#include "VistaLegible.h"
#include "platform/GrillaDatos.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "services/board/frmServiciosEnVenta.h"
#include "shell/frmMenuPrincipal.h"
#include "ui/BarraLateral.h"
#include "ui/RegistroVentanas.h"
#include "ui/Ventana.h"

namespace {
namespace tst_VistasPreviasInterno {

// The grid's first row clicked, as a user picks a record to print.
bool ClicPrimeraFila(Ventana* v, const QString& grilla)
{
    if (auto* g = v->findChild<vaSpread*>(grilla)) {
        int col = 0;
        for (int c = 1; c <= g->MaxCols() && !col; ++c)
            col = g->ColHidden(c) ? 0 : c;
        return g->MaxRows() > 0 && col && Usuario::ClicCelda(g, col, 1);
    }
    if (auto* d = v->findChild<GrillaDatos*>(grilla)) {
        const QModelIndex primera = d->Vista()->model() ? d->Vista()->model()->index(0, 1) : QModelIndex();
        return primera.isValid() && Usuario::Clic(d->Vista()->viewport(), d->Vista()->visualRect(primera).center());
    }
    return false;
}

} // namespace tst_VistasPreviasInterno
} // namespace

class PruebaVistasPrevias : public PruebaConPrograma {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_sesion = std::make_unique<SesionPrograma>();
        // The route sheet the demo installation prints.
        Pruebas::EscribirArchivo(QDir(m_sesion->Carpeta()).filePath(QStringLiteral("Reportes.Zolm")),
                                 "ZOL, 1, Hoja de Ruta, 1, 0, Hoja de ruta gen\xe9rica, 0\r\n");
        m_menu = m_sesion->Ingresar();
        QVERIFY(m_menu);
        const QScreen* pantalla = QGuiApplication::primaryScreen();
        QVERIFY(pantalla);
        QCOMPARE(pantalla->geometry().size(), QSize(1366, 768));
    }

    // Each window pressed as a user prints: its buttons in order (a search or
    // a preliminary closing, then the print), the grid's first row picked
    // before the print when the row names a grid; or, on the board, the
    // search, the first service and the side-bar link. What the print needs
    // of the data is made first (a cash movement of the user's to close);
    // the questions it asks are answered "No".
    void cadaVistaPreviaSeAbreLegible_data()
    {
        QTest::addColumn<QString>("clase");
        QTest::addColumn<QStringList>("botones");
        QTest::addColumn<QString>("grilla");
        QTest::addColumn<QString>("enlace");
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QStringList>("preguntas");
        QTest::newRow("hoja de ruta") << "frmServiciosEnVenta" << QStringList{"B_Buscar"} << "dxDBGrid1"
                                      << "dxItemImprimirHojaRuta" << ""
                                      << QStringList{"Desea imprimir el informe RG 551?"};
        QTest::newRow("listado de personal") << "FrmChoferes" << QStringList{"B_Buscar", "B_ImpCho"} << "" << "" << ""
                                             << QStringList();
        QTest::newRow("tarjetas de tacógrafo") << "frmUnidadesTacografoVto" << QStringList{"cmdImprimir"} << "" << "" << ""
                                               << QStringList();
        QTest::newRow("cierre de caja")
            << "frmCaja" << QStringList{"cmdPreliminar", "cmdImprimir"} << "griCaja" << ""
            << QStringLiteral("INSERT INTO Agencias_CtaCte (Empresa, Agencia, Fecha, Tipo, Comentario, Importe, Usuario, AltaFecha, "
                              "FormaPago) VALUES ('ZOL', 'RET001', %1, 'REC', '', 1500, 'SUPERV', %1, 'EFEC')")
                   .arg(Pruebas::AhoraSql())
            << QStringList();
        QTest::newRow("plano del micro") << "frmPlanoMicroabm" << QStringList{"cmdImprimir"} << "griPlanoMicro" << "" << ""
                                         << QStringList();
    }
    void cadaVistaPreviaSeAbreLegible()
    {
        namespace I = tst_VistasPreviasInterno;
        QFETCH(QString, clase);
        QFETCH(QStringList, botones);
        QFETCH(QString, grilla);
        QFETCH(QString, enlace);
        QFETCH(QString, antes);
        QFETCH(QStringList, preguntas);
        if (!antes.isEmpty())
            QCOMPARE(m_sesion->Sql(antes), QString());
        std::unique_ptr<Ventana> v = RegistroVentanas::Crear(clase.toLatin1().constData(), m_menu);
        QVERIFY(v);
        QCOMPARE(VentanasDelRegistro::ComoLoAbreSuLlamador(v.get(), m_sesion->Servidor), QString());
        // The cash hub opens its closings on the session's agency.
        if (clase == QLatin1String("frmCaja"))
            v->Fijar("Agencia", QStringLiteral("RET001")).Fijar("AgenciaDes", QStringLiteral("RET001"));
        QVERIFY(v->Design());
        QVERIFY(v->Cargar());
        QVERIFY(Usuario::Mostrar(v.get()));
        Plataforma::GanchoModal::Limpiar();
        for (int i = 0; i < preguntas.size(); ++i)
            Plataforma::GanchoMensajes::Responder(vb::vbNo);
        QString legible = QStringLiteral("no preview opened");
        Plataforma::GanchoModal::Guionar(QStringLiteral("QPrintPreviewDialog"),
                                         [&legible](QWidget* w) { legible = VistaLegible::Revisar(w); });
        for (int i = 0; i < botones.size(); ++i) {
            auto* boton = v->findChild<QAbstractButton*>(botones[i]);
            QVERIFY2(boton, qPrintable(botones[i]));
            if (i + 1 == botones.size() && !grilla.isEmpty() && enlace.isEmpty())
                QVERIFY2(I::ClicPrimeraFila(v.get(), grilla), "no row to pick");
            QVERIFY(Usuario::Pulsar(boton));
            QCOMPARE(Pruebas::TextosMostrados().join(u'|'), QString());
        }
        if (!enlace.isEmpty()) {
            QVERIFY2(I::ClicPrimeraFila(v.get(), grilla), "no row to pick");
            QVERIFY(EnlacesDeLaBarra::ClicEnlace(v->findChild<BarraLateral*>(QStringLiteral("dxSideBar1")), enlace));
        }
        QCOMPARE(Pruebas::TextosMostrados().join(u'|'), preguntas.join(u'|'));
        QCOMPARE(Plataforma::GanchoModal::Abiertas(), QStringList{QStringLiteral("QPrintPreviewDialog")});
        QCOMPARE(legible, QString());
        v->close();
    }
};
ZOLM_PRUEBA(PruebaVistasPrevias)
#include "tst_VistasPrevias.moc"
