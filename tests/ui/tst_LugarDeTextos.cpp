// The room a window gives its texts: shown, or after a list's load, it grows
// within the screen by what its lists, fields and combos lack to show their
// texts whole, as far as the growth reaches them.
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <functional>

#include "Pruebas.h"
#include "TextosCortados.h"
#include "Usuario.h"
#include "platform/CuadroCombo.h"
#include "platform/vaSpread.h"
#include "ui/Ventana.h"

namespace {
namespace tst_LugarDeTextosInterno {

const QString kLargo = QStringLiteral("101 Retiro - Terminal de Ómnibus de la Ciudad de Buenos Aires");

// A window of the tests, its controls in one row over its button.
class frmPruebaTextos : public Ventana {
public:
    frmPruebaTextos() : Ventana(nullptr, QStringLiteral("Textos"), QStringLiteral("Pruebas"))
    {
        auto* capa = new QVBoxLayout(this);
        fila = new QHBoxLayout;
        capa->addLayout(fila, 1);
        cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
        capa->addWidget(cmdVolver, 0, Qt::AlignRight);
        resize(360, 240);
    }
    // A list of a stop's code and name, at widths that cut the names.
    vaSpread* Lista(const QStringList& nombres)
    {
        auto* g = Control<vaSpread>("grdParadas");
        g->SetMaxCols(2);
        g->SetText(1, 0, QStringLiteral("Parada"));
        g->SetText(2, 0, QStringLiteral("Provincia"));
        g->SetColWidth(1, 12);
        g->SetColWidth(2, 8);
        Llenar(g, nombres);
        fila->addWidget(g, 1);
        return g;
    }
    static void Llenar(vaSpread* g, const QStringList& nombres)
    {
        g->SetMaxRows(int(nombres.size()));
        for (int f = 1; f <= g->MaxRows(); ++f) {
            g->SetText(1, f, nombres[f - 1]);
            g->SetText(2, f, QStringLiteral("Buenos Aires"));
        }
    }
    QLineEdit* Campo(const QString& texto)
    {
        fila->addWidget(new QLabel(QStringLiteral("Origen"), this));
        auto* e = Control<QLineEdit>("txtOrigen");
        e->setReadOnly(true);
        e->setText(texto);
        fila->addWidget(e, 1);
        return e;
    }
    // A combo sized as its designer left it, not to its items.
    CuadroCombo* Combo(const QString& item)
    {
        auto* c = Control<CuadroCombo>("cmbEmpresa");
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(8);
        c->AddItem(QStringLiteral("ZOL Zolm Bus"));
        c->AddItem(item);
        c->SetListIndex(1);
        fila->addWidget(c, 1);
        return c;
    }

    QHBoxLayout* fila;
    QPushButton* cmdVolver;
};

using Armado = std::function<void(frmPruebaTextos&)>;

int AnchoArea() { return QGuiApplication::primaryScreen()->availableGeometry().width(); }

} // namespace tst_LugarDeTextosInterno
} // namespace

Q_DECLARE_METATYPE(tst_LugarDeTextosInterno::Armado)

class PruebaLugarDeTextos : public QObject {
    Q_OBJECT
    using Armado = tst_LugarDeTextosInterno::Armado;
    using frmPruebaTextos = tst_LugarDeTextosInterno::frmPruebaTextos;

private Q_SLOTS:
    // Shown, the window grows until its texts are whole, or as far as the
    // screen lets it (a text wider than that is elided); no text is left cut
    // while it could grow, and it stays inside the screen.
    void alMostrarseCreceParaSusTextos_data()
    {
        using namespace tst_LugarDeTextosInterno;
        QTest::addColumn<Armado>("armar");
        QTest::addColumn<bool>("hastaLaPantalla");
        QTest::newRow("una lista") << Armado([](frmPruebaTextos& v) { v.Lista({kLargo, QStringLiteral("102 Terminal La Plata")}); })
                                   << false;
        QTest::newRow("dos listas lado a lado") << Armado([](frmPruebaTextos& v) {
            v.Lista({kLargo});
            v.Lista({QStringLiteral("196 Terminal Paso de los Libres - Corrientes")});
        }) << false;
        QTest::newRow("un campo") << Armado([](frmPruebaTextos& v) { v.Campo(kLargo); }) << false;
        QTest::newRow("un combo") << Armado([](frmPruebaTextos& v) {
            v.Combo(QStringLiteral("RPA Rápido Pampeano Transporte de Pasajeros S.R.L."));
        }) << false;
        QTest::newRow("un texto que no entra en la pantalla")
            << Armado([](frmPruebaTextos& v) { v.Lista({QString(kLargo + u' ').repeated(30)}); }) << true;
    }
    void alMostrarseCreceParaSusTextos()
    {
        QFETCH(Armado, armar);
        QFETCH(bool, hastaLaPantalla);
        frmPruebaTextos v;
        armar(v);
        const int antes = v.width();
        QVERIFY(Usuario::Mostrar(&v));
        QVERIFY2(v.width() > antes, qPrintable(QString::number(v.width())));
        QCOMPARE(TextosCortados::ConLugar(&v).join(u'\n'), QString());
        QCOMPARE(Pruebas::FueraDelArea(v), QString());
        const int tope = tst_LugarDeTextosInterno::AnchoArea() - v.Marco().left() - v.Marco().right();
        if (hastaLaPantalla)
            QCOMPARE(v.width(), tope);
        else
            QVERIFY(v.width() < tope);
    }

    // A window whose texts fit, or whose growth would not reach the text
    // (a list of a fixed width), keeps its size.
    void sinTextoAlQueLlegarNoCrece_data()
    {
        using namespace tst_LugarDeTextosInterno;
        QTest::addColumn<Armado>("armar");
        QTest::newRow("textos que entran") << Armado([](frmPruebaTextos& v) { v.Lista({QStringLiteral("102 La Plata")}); });
        QTest::newRow("una lista de ancho fijo") << Armado([](frmPruebaTextos& v) { v.Lista({kLargo})->setFixedWidth(200); });
    }
    void sinTextoAlQueLlegarNoCrece()
    {
        QFETCH(Armado, armar);
        frmPruebaTextos v;
        armar(v);
        const int antes = v.width();
        QVERIFY(Usuario::Mostrar(&v));
        Usuario::Asentar();
        QCOMPARE(v.width(), antes);
    }

    // A list loaded after the window is shown asks for room for its texts;
    // a window the user made narrower again keeps the user's width until the
    // next load.
    void unaCargaPideLugarYElAnchoDelUsuarioQueda()
    {
        using namespace tst_LugarDeTextosInterno;
        frmPruebaTextos v;
        vaSpread* g = v.Lista({QStringLiteral("102 La Plata")});
        QVERIFY(Usuario::Mostrar(&v));
        const int antes = v.width();
        frmPruebaTextos::Llenar(g, {kLargo, QStringLiteral("103 Mar del Plata")});
        QTRY_VERIFY(v.width() > antes);
        QTRY_COMPARE(TextosCortados::ConLugar(&v).join(u'\n'), QString());
        v.resize(antes, v.height());
        Usuario::Asentar();
        QCOMPARE(v.width(), antes);
        frmPruebaTextos::Llenar(g, {kLargo + QStringLiteral(" - Dársena 5")});
        QTRY_VERIFY(v.width() > antes);
        QTRY_COMPARE(TextosCortados::ConLugar(&v).join(u'\n'), QString());
    }
};

ZOLM_PRUEBA(PruebaLugarDeTextos)
#include "tst_LugarDeTextos.moc"
