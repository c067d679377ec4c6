// The combo's key signals see the keys once, whether they reach the combo
// (as the keyboard gives them) or its edit box.
#include "Pruebas.h"

#include <QLineEdit>

#include "platform/CuadroCombo.h"

class PruebaCuadroCombo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lasTeclasSeVenUnaVez_data()
    {
        QTest::addColumn<bool>("alCuadro");
        QTest::newRow("al combo") << true;
        QTest::newRow("a su caja de texto") << false;
    }
    void lasTeclasSeVenUnaVez()
    {
        QFETCH(bool, alCuadro);
        CuadroCombo combo;
        QStringList vistas;
        connect(&combo, &CuadroCombo::KeyDown, [&](int* codigo, int shift) {
            vistas << QString("abajo %1 %2").arg(*codigo).arg(shift);
            if (*codigo == 'S' && shift == 2)
                *codigo = 0;
        });
        connect(&combo, &CuadroCombo::KeyUp, [&](int* codigo, int shift) { vistas << QString("arriba %1 %2").arg(*codigo).arg(shift); });
        QWidget* destino = alCuadro ? static_cast<QWidget*>(&combo) : combo.lineEdit();
        QTest::keyClick(destino, Qt::Key_S, Qt::ControlModifier);
        QTest::keyClick(destino, Qt::Key_A);
        QCOMPARE(vistas, (QStringList{"abajo 17 2", "abajo 83 2", "arriba 83 2", "arriba 17 0", "abajo 65 0", "arriba 65 0"}));
        // A key a handler takes does not reach the text.
        QCOMPARE(combo.currentText(), QString("a"));
    }
};
ZOLM_PRUEBA(PruebaCuadroCombo)
#include "tst_CuadroCombo.moc"
