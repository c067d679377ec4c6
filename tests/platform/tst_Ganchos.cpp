/*
 * Drives MsgBox and MostrarModal through the hooks that stand in for the user. An answer or a
 * script is queued first, the next call takes it, and the hook keeps a record that the test reads
 * afterwards. The hooks are reached through static calls, so their state outlives a slot and each
 * test relies on starting with them empty.
 */
#include "Pruebas.h"

#include <QDialog>
#include <QPushButton>

using namespace Plataforma;

class PruebaGanchos : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void mensajeRegistraYRespondeDeLaCola()
    {
        GanchoMensajes::Responder(vb::vbNo);
        QCOMPARE(MsgBox("¿Seguro?", vb::vbYesNo + vb::vbQuestion, "Atención"), vb::vbNo);
        // Nothing queued: the default button answers.
        QCOMPARE(MsgBox("Otra", vb::vbYesNo + vb::vbDefaultButton2), vb::vbNo);
        QCOMPARE(MsgBox("Sin título", vb::vbExclamation), vb::vbOK);
        const auto& m = GanchoMensajes::Mostrados();
        QCOMPARE(m.size(), 3);
        QCOMPARE(m[0].titulo, QString("Atención"));
        // The one flags argument is recorded in two parts: vbYesNo + vbQuestion comes back as
        // buttons and icon apart.
        QCOMPARE(m[0].icono, vb::vbQuestion);
        QCOMPARE(m[0].botones, vb::vbYesNo);
        QCOMPARE(m[2].titulo, QString("Zolm - Tráfico"));
        QCOMPARE(m[2].icono, vb::vbExclamation);
    }

    void modalCorreElGuionYDevuelveElResultado()
    {
        QDialog dialogo;
        auto* boton = new QPushButton("&Aceptar", &dialogo);
        QObject::connect(boton, &QPushButton::clicked, &dialogo, &QDialog::accept);
        bool visto = false;
        // The script is matched by class name and runs inside MostrarModal while the window is up;
        // its click triggers accept, which ends the call with Accepted.
        GanchoModal::Guionar("QDialog", [&](QWidget* w) {
            visto = w->isVisible();
            w->findChild<QPushButton*>()->click();
        });
        QCOMPARE(MostrarModal(&dialogo), int(QDialog::Accepted));
        QVERIFY(visto);
        QVERIFY(!dialogo.isVisible());
        // Without a script the window is shown and hidden again, never blocking.
        QCOMPARE(MostrarModal(&dialogo), int(QDialog::Rejected));
        QCOMPARE(GanchoModal::Abiertas(), QStringList({"QDialog", "QDialog"}));
    }

    // The runner starts every test function and every data row with the hooks
    // empty: what one row left queued or recorded does not reach the next.
    void cadaFilaEmpiezaSinGanchos_data()
    {
        QTest::addColumn<bool>("primera");
        QTest::newRow("deja una caja, una respuesta y un guion") << true;
        QTest::newRow("no los ve") << false;
    }
    void cadaFilaEmpiezaSinGanchos()
    {
        QFETCH(bool, primera);
        QVERIFY(GanchoMensajes::Mostrados().isEmpty());
        QVERIFY(GanchoModal::Abiertas().isEmpty());
        // Nothing here is used up: a leftover vbNo would replace the default vbYes in the second
        // row, and a leftover script would turn Rejected into Accepted.
        if (primera) {
            MsgBox("Queda registrada");
            GanchoMensajes::Responder(vb::vbNo);
            GanchoModal::Guionar("QDialog", [](QWidget* w) { static_cast<QDialog*>(w)->accept(); });
            return;
        }
        QCOMPARE(MsgBox("¿Seguro?", vb::vbYesNo), vb::vbYes);
        QDialog dialogo;
        QCOMPARE(MostrarModal(&dialogo), int(QDialog::Rejected));
    }
};
ZOLM_PRUEBA(PruebaGanchos)
#include "tst_Ganchos.moc"
