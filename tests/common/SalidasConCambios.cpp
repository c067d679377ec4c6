#include "SalidasConCambios.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeySequence>
#include <QPointer>
#include <QTest>

#include "Pruebas.h"
#include "Usuario.h"
#include "platform/Mensajes.h"

namespace SalidasConCambios {

QString Nombre(Forma forma)
{
    switch (forma) {
    case Forma::Escape: return QStringLiteral("Escape");
    case Forma::SuBoton: return QStringLiteral("its button");
    case Forma::CajaDeCierre: return QStringLiteral("close box");
    case Forma::AltF4: return QStringLiteral("Alt+F4");
    }
    return QString();
}

void Filas()
{
    QTest::addColumn<Forma>("forma");
    for (const Forma forma : kTodas)
        QTest::newRow(qPrintable(Nombre(forma))) << forma;
}

bool Salir(QWidget* ventana, Forma forma, QAbstractButton* boton)
{
    switch (forma) {
    case Forma::Escape:
        return Usuario::Tecla(QKeySequence(Qt::Key_Escape));
    case Forma::SuBoton:
        return Usuario::Pulsar(boton);
    case Forma::AltF4: {
        const qsizetype antes = Plataforma::GanchoMensajes::Mostrados().size();
        if (!Usuario::Tecla(QKeySequence(QStringLiteral("Alt+F4"))))
            return false;
        if (ventana->isVisible() && Plataforma::GanchoMensajes::Mostrados().size() == antes)
            return Usuario::CajaDeCierre(ventana);
        return true;
    }
    case Forma::CajaDeCierre:
        return Usuario::CajaDeCierre(ventana);
    }
    return false;
}

QStringList Tomar()
{
    QStringList cajas;
    for (const Plataforma::MensajeMostrado& m : Plataforma::GanchoMensajes::Mostrados())
        cajas << m.texto.simplified() + (m.botones == vb::vbYesNo ? QStringLiteral(" [Sí/No]") : QStringLiteral(" [%1]").arg(m.botones));
    Pruebas::TomarTextosMostrados();
    return cajas;
}

void PreguntaUnaVez(QWidget* ventana, Forma forma, QAbstractButton* boton, const QString& pregunta,
                    const std::function<QString()>& estado)
{
    const QString como = Nombre(forma) + QStringLiteral(": ");
    const QString esperada = pregunta.simplified() + QStringLiteral(" [Sí/No]");
    const auto unaPregunta = [&](const QStringList& cajas) {
        return cajas.size() == 1 && (pregunta.isEmpty() ? cajas[0].endsWith(QStringLiteral(" [Sí/No]")) : cajas[0] == esperada);
    };
    const QString antes = estado();
    const QPointer<QWidget> foco = QApplication::focusWidget();
    Tomar();
    Plataforma::GanchoMensajes::Responder(vb::vbNo);
    QVERIFY2(Salir(ventana, forma, boton), qPrintable(como + "could not be taken"));
    QStringList cajas = Tomar();
    QVERIFY2(unaPregunta(cajas), qPrintable(como + "asked: " + cajas.join(QStringLiteral(" | "))
                                            + (ventana->isVisible() ? QStringLiteral(" (it stays open)") : QStringLiteral(" (it closed)"))));
    QVERIFY2(ventana->isVisible(), qPrintable(como + "No closed it"));
    QCOMPARE(estado(), antes);
    QVERIFY2(QApplication::focusWidget() == foco,
             qPrintable(como + "the focus went from " + (foco ? foco->objectName() : QString()) + " to "
                        + (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString())));
    Plataforma::GanchoMensajes::Responder(vb::vbYes);
    QVERIFY2(Salir(ventana, forma, boton), qPrintable(como + "could not be taken again"));
    cajas = Tomar();
    QVERIFY2(unaPregunta(cajas), qPrintable(como + "asked the second time: " + cajas.join(QStringLiteral(" | "))));
    QTRY_VERIFY2(!ventana->isVisible(), qPrintable(como + "Sí left it open"));
}

} // namespace SalidasConCambios
