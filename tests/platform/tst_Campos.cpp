#include "Pruebas.h"
#include "Usuario.h"

#include "platform/CalendarioFp.h"
#include "platform/CampoNumerico.h"
#include "platform/CuadroCombo.h"
#include "platform/Formatos.h"
#include "platform/RelojSistema.h"
#include "platform/fpCurrency.h"
#include "platform/fpDateTime.h"
#include "platform/fpDoubleSingle.h"
#include "platform/fpLongInteger.h"
#include "platform/fpText.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// A shown window holding the field under test and a second field to move the focus to.
struct VentanaCampo {
    QWidget ventana;
    QLineEdit* otro;
    explicit VentanaCampo(QWidget* campo)
    {
        auto* capa = new QVBoxLayout(&ventana);
        capa->addWidget(campo);
        otro = new QLineEdit(&ventana);
        capa->addWidget(otro);
        ventana.show();
        QApplication::setActiveWindow(&ventana);
        campo->setFocus();
    }
    void SalirDelCampo() { otro->setFocus(); }
};
} // namespace

class PruebaFormatos : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void importeMostrado_data()
    {
        QTest::addColumn<qint64>("diezmilesimos");
        QTest::addColumn<QString>("mostrado");
        QTest::addColumn<QString>("valor");
        QTest::newRow("cero") << qint64(0) << "$0.00" << "0";
        QTest::newRow("miles") << qint64(12345678) << "$1,234.57" << "1234.5678";
        QTest::newRow("redondeo hacia afuera") << qint64(50) << "$0.01" << "0.005";
        QTest::newRow("negativo") << qint64(-1234567890) << "-$123,456.79" << "-123456.789";
        QTest::newRow("negativo que redondea a cero") << qint64(-40) << "$0.00" << "-0.004";
        QTest::newRow("millones") << qint64(10000000000000) << "$1,000,000,000.00" << "1000000000";
    }
    void importeMostrado()
    {
        QFETCH(qint64, diezmilesimos);
        QFETCH(QString, mostrado);
        QFETCH(QString, valor);
        QCOMPARE(Formatos::ImporteMostrado(diezmilesimos, 2), mostrado);
        QCOMPARE(Formatos::Importe(diezmilesimos), valor);
        QCOMPARE(Formatos::LeerImporte(valor), std::optional<qint64>(diezmilesimos));
        QCOMPARE(Formatos::LeerImporte(mostrado).has_value(), true);
    }

    void leerImporte_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<qint64>("diezmilesimos"); // -1: refused
        QTest::newRow("con simbolo y miles") << "$1,234.56" << qint64(12345600);
        QTest::newRow("cuatro decimales exactos") << "0.0001" << qint64(1);
        QTest::newRow("quinto decimal redondea") << "2.00005" << qint64(20001);
        QTest::newRow("quinto decimal no redondea") << "2.00004" << qint64(20000);
        QTest::newRow("blancos") << " 3. " << qint64(30000);
        QTest::newRow("solo decimales") << ".5" << qint64(5000);
        QTest::newRow("letras") << "12a" << qint64(-1);
        QTest::newRow("coma decimal") << "12;5" << qint64(-1);
        QTest::newRow("dos puntos") << "1.2.3" << qint64(-1);
        QTest::newRow("vacio") << "" << qint64(-1);
        QTest::newRow("solo signo") << "-" << qint64(-1);
        QTest::newRow("demasiado grande") << "123456789012345" << qint64(-1);
    }
    void leerImporte()
    {
        QFETCH(QString, texto);
        QFETCH(qint64, diezmilesimos);
        const auto leido = Formatos::LeerImporte(texto);
        QCOMPARE(leido.value_or(-1), diezmilesimos);
    }

    void numeros()
    {
        QCOMPARE(Formatos::Numero(1234567.891, 2, true), QString("1,234,567.89"));
        QCOMPARE(Formatos::Numero(-0.001, 2, true), QString("0.00"));
        QCOMPARE(Formatos::Numero(-999.5, 0, true), QString("-1,000"));
        QCOMPARE(Formatos::Entero(-1234567, true), QString("-1,234,567"));
        QCOMPARE(Formatos::Entero(123, true), QString("123"));
        QCOMPARE(Formatos::Fecha(QDate(2024, 9, 5)), QString("05/09/2024"));
        QCOMPARE(Formatos::Hora(QTime(7, 3, 9)), QString("07:03:09"));
    }

    // A whole number reads as QString::toInt reads it trimmed, in the quick
    // case and past it: blanks, signs, zeros, the int's bounds and what is no number.
    void leerEntero_data()
    {
        QTest::addColumn<QString>("texto");
        for (const char* t : {"0", "7", " 42 ", "\t9\r\n", "+5", "-5", "007", "-0", "123456789", "999999999", "1234567890",
                              "2147483647", "-2147483648", "2147483648", "99999999999", "", " ", "-", "+", "+-1", "12a",
                              "1 2", "1.0", "0x1F", "\u0663", "\u00A01\u00A0"})
            QTest::newRow(t) << QString::fromUtf8(t);
    }
    void leerEntero()
    {
        QFETCH(QString, texto);
        bool ok = false;
        const int valor = texto.trimmed().toInt(&ok);
        QCOMPARE(Formatos::LeerEntero(texto), ok ? std::optional<int>(valor) : std::nullopt);
    }
};
ZOLM_PRUEBA(PruebaFormatos)

class PruebaCampos : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void monedaGuardaCuatroDecimalesYMuestraDos()
    {
        auto* campo = new fpCurrency;
        VentanaCampo v(campo);
        v.SalirDelCampo();
        QVERIFY(campo->SetValue("1234.5678"));
        QCOMPARE(campo->text(), QString("$1,234.57"));
        QCOMPARE(campo->Value(), QString("1234.5678"));
        // Entering and leaving without typing keeps the exact amount.
        campo->setFocus();
        QCOMPARE(campo->text(), QString("1234.57"));
        v.SalirDelCampo();
        QCOMPARE(campo->Value(), QString("1234.5678"));
        QVERIFY(!campo->SetValue("12,3a"));
        QCOMPARE(campo->Value(), QString("1234.5678"));
    }

    void monedaTecleada()
    {
        auto* campo = new fpCurrency;
        VentanaCampo v(campo);
        campo->selectAll();
        QTest::keyClicks(campo, "-98x765.4");
        QCOMPARE(campo->Value(), QString("-98765.4")); // current while typing
        QTest::keyClicks(campo, "56");                   // a third decimal is refused
        QCOMPARE(campo->Value(), QString("-98765.45"));
        v.SalirDelCampo();
        QCOMPARE(campo->text(), QString("-$98,765.45"));
        campo->setFocus();
        campo->selectAll();
        QTest::keyClick(campo, Qt::Key_Backspace);
        QCOMPARE(campo->Value(), QString("0"));
    }

    // A field past what it holds never drops a digit: the largest value it
    // takes is typed and left as it is; one digit more, typed over it or
    // after a click in the middle of its text, stays as typed and the field
    // cannot be left with it: the message names that largest value.
    void unDigitoDeMasNuncaSeCae_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<int>("decimales");
        QTest::addColumn<double>("tope");       // 0: none but the field's own capacity
        QTest::addColumn<QString>("maximo");    // typed
        QTest::addColumn<QString>("mostrado");  // as the field shows it, and as the message names it
        // The server keeps an amount exactly up to 15 significant digits.
        QTest::newRow("moneda") << "moneda" << 2 << 0.0 << "9999999999999.99" << "$9,999,999,999,999.99";
        QTest::newRow("moneda con cuatro decimales") << "moneda" << 4 << 0.0 << "99999999999.9999" << "$99,999,999,999.9999";
        // An amount in ten-thousandths holds 14 whole digits.
        QTest::newRow("moneda sin decimales") << "moneda" << 0 << 0.0 << "99999999999999" << "$99,999,999,999,999";
        QTest::newRow("moneda con tope") << "moneda" << 2 << 1500.0 << "1500.00" << "$1,500.00";
        QTest::newRow("decimal") << "decimal" << 2 << 0.0 << "9999999999999.99" << "9,999,999,999,999.99";
        QTest::newRow("entero") << "entero" << 0 << 0.0 << "2147483647" << "2,147,483,647";
    }
    void unDigitoDeMasNuncaSeCae()
    {
        QFETCH(QString, tipo);
        QFETCH(int, decimales);
        QFETCH(double, tope);
        QFETCH(QString, maximo);
        QFETCH(QString, mostrado);
        CampoNumerico* campo = tipo == "moneda"    ? static_cast<CampoNumerico*>(new fpCurrency)
                               : tipo == "decimal" ? static_cast<CampoNumerico*>(new fpDoubleSingle)
                                                   : static_cast<CampoNumerico*>(new fpLongInteger);
        if (tipo != "entero")
            campo->SetDecimales(decimales);
        if (tope > 0)
            campo->SetRango(0, tope);
        VentanaCampo v(campo);
        const QString rechazo = QStringLiteral("El valor no puede superar ") + mostrado + QLatin1Char('.');
        const QString entero = maximo.section(u'.', 0, 0);
        const QString unoMas = entero + QLatin1Char('9') + maximo.mid(entero.size());

        // The largest value it takes.
        QVERIFY(Usuario::EscribirSobre(campo, maximo));
        QCOMPARE(campo->text(), maximo);
        QCOMPARE(campo->MotivoSalida(), QString());
        v.SalirDelCampo();
        QVERIFY(v.otro->hasFocus());
        QCOMPARE(campo->text(), mostrado);
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList());
        QCOMPARE(Formatos::LeerNumero(campo->Value()), Formatos::LeerNumero(maximo));

        // One digit more typed over it: kept as typed, refused on leaving with the largest value.
        QVERIFY(Usuario::EscribirSobre(campo, unoMas));
        QCOMPARE(campo->text(), unoMas);
        QCOMPARE(campo->MotivoSalida(), rechazo);
        v.SalirDelCampo();
        Usuario::Asentar();   // the refusal shows once the leave is done
        QVERIFY(campo->hasFocus());
        QCOMPARE(campo->text(), unoMas);
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{rechazo});

        // The largest value again, and a digit typed after a click in the middle of its whole part.
        QVERIFY(Usuario::EscribirSobre(campo, maximo));
        v.SalirDelCampo();
        QVERIFY(v.otro->hasFocus());
        QVERIFY(Usuario::Clic(campo));   // the first click selects it all
        const int medio = int(entero.size() / 2);
        const QString antes = campo->text();
        int x = 0;
        while (x < campo->width() && campo->cursorPositionAt(QPoint(x, campo->height() / 2)) != medio)
            ++x;
        QVERIFY(x < campo->width());
        QVERIFY(Usuario::Clic(campo, QPoint(x, campo->height() / 2)));
        const int donde = campo->cursorPosition();
        QVERIFY2(donde > 0 && donde <= entero.size(), qPrintable(QString::number(donde)));
        QVERIFY(Usuario::Teclear(QStringLiteral("9")));
        QCOMPARE(campo->text(), QString(antes).insert(donde, u'9'));
        QCOMPARE(campo->MotivoSalida(), rechazo);
        v.SalirDelCampo();
        Usuario::Asentar();
        QVERIFY(campo->hasFocus());
        QCOMPARE(Pruebas::TomarTextosMostrados(), QStringList{rechazo});
    }

    void enteroYDecimal()
    {
        auto* entero = new fpLongInteger;
        VentanaCampo v(entero);
        entero->selectAll();
        QTest::keyClicks(entero, "1234567.8");
        QCOMPARE(entero->Value(), QString("12345678"));
        QTest::keyClicks(entero, "99");
        QCOMPARE(entero->Valor(), 1234567899);
        v.SalirDelCampo();
        QCOMPARE(entero->text(), QString("1,234,567,899"));
        QVERIFY(entero->SetValue("41.6"));
        QCOMPARE(entero->Valor(), 42);
        QVERIFY(!entero->SetValue("3000000000"));
        QVERIFY(entero->SetValue(""));
        QCOMPARE(entero->Valor(), 0);

        fpDoubleSingle decimal;
        QVERIFY(decimal.SetValue("-1234.567"));
        QCOMPARE(decimal.text(), QString("-1,234.57"));
        QCOMPARE(decimal.Value(), QString("-1234.567"));
    }

    void fechaValores_data()
    {
        QTest::addColumn<QString>("formato");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("tomado");
        QTest::addColumn<QString>("valor");
        const QString f = "dd/MM/yyyy", fh = "dd/MM/yyyy HH:mm", h = "HH:mm";
        QTest::newRow("fecha") << f << "15/09/2024" << true << "15/09/2024";
        QTest::newRow("01/01/1900 es vacio") << f << " 01/01/1900 " << true << "";
        QTest::newRow("vacio") << f << "" << true << "";
        QTest::newRow("no existe") << f << "31/02/2020" << false << "07/07/2007";
        QTest::newRow("antes de 1900") << f << "31/12/1899" << false << "07/07/2007";
        QTest::newRow("despues de 2049") << f << "01/01/2050" << false << "07/07/2007";
        QTest::newRow("ultimo dia aceptado") << f << "31/12/2049" << true << "31/12/2049";
        QTest::newRow("no es fecha") << f << "mañana" << false << "07/07/2007";
        QTest::newRow("fecha y hora") << fh << "15/09/2024 21:30" << true << "15/09/2024 21:30";
        QTest::newRow("fecha sola en fecha y hora") << fh << "15/09/2024" << true << "15/09/2024 00:00";
        QTest::newRow("hora invalida") << fh << "15/09/2024 25:00" << false << "07/07/2007 00:00";
        QTest::newRow("hora") << h << "06:45" << true << "06:45";
        QTest::newRow("hora de una fecha y hora") << h << "15/09/2024 06:45:00" << true << "06:45";
    }
    void fechaValores()
    {
        QFETCH(QString, formato);
        QFETCH(QString, texto);
        QFETCH(bool, tomado);
        QFETCH(QString, valor);
        fpDateTime campo;
        campo.SetFormato(formato);
        QVERIFY(campo.SetFecha(QDate(2007, 7, 7)));
        QCOMPARE(campo.SetValue(texto), tomado);
        QCOMPARE(campo.Value(), formato == "HH:mm" && !tomado ? QString("00:00") : valor);
        QCOMPARE(campo.text(), campo.Value());
    }

    // Typed as a user types: the focus comes by Tab or by a click (at either
    // end of the field), the keys go in, the focus leaves by Tab or by a
    // click on the next field. A whole value is taken; anything else is
    // refused with its reason, the text stays as typed and the focus stays.
    void fechaTecleada_data()
    {
        QTest::addColumn<QString>("formato");
        QTest::addColumn<QString>("inicial");
        QTest::addColumn<QString>("entrada");   // "tab", "clic derecha", "clic izquierda"
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("salida");    // "tab", "clic"
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("mensaje");   // empty: taken
        QTest::addColumn<QString>("mostrado");
        const QString f = "dd/MM/yyyy", fh = "dd/MM/yyyy HH:mm", h = "HH:mm";
        const QString formaFecha = "Fecha incorrecta\rDebe ser del tipo día/mes/año";
        QTest::newRow("fecha entera sobre otra") << f << "01/01/2025" << "tab" << "31012026" << "tab" << "31/01/2026"
                                                 << "" << "31/01/2026";
        QTest::newRow("no existe: no queda una intermedia")
            << f << "01/01/2025" << "tab" << "31022027" << "tab" << "01/01/2025" << formaFecha << "31/02/2027";
        QTest::newRow("a medias") << f << "01/01/2025" << "clic derecha" << "3103" << "clic" << "01/01/2025" << formaFecha
                                  << "31/03/____";
        QTest::newRow("clic a la derecha de un campo vacío")
            << f << "" << "clic derecha" << "05092024" << "clic" << "05/09/2024" << "" << "05/09/2024";
        QTest::newRow("clic al principio de un campo con fecha")
            << f << "01/01/2025" << "clic izquierda" << "15032026" << "tab" << "15/03/2026" << "" << "15/03/2026";
        QTest::newRow("fuera del rango")
            << f << "01/01/2025" << "tab" << "01012050" << "clic" << "01/01/2025"
            << "Fecha incorrecta\rDebe estar entre el 01/01/1900 y el 31/12/2049" << "01/01/2050";
        QTest::newRow("hora") << h << "06:45" << "clic derecha" << "2130" << "tab" << "21:30" << "" << "21:30";
        QTest::newRow("hora que no existe") << h << "06:45" << "tab" << "2599" << "tab" << "06:45"
                                            << "Hora incorrecta\rDebe ser del tipo hora:minutos" << "25:99";
        QTest::newRow("fecha y hora") << fh << "01/01/2025 10:00" << "clic derecha" << "150920242130" << "clic"
                                      << "15/09/2024 21:30" << "" << "15/09/2024 21:30";
        QTest::newRow("fecha sin su hora") << fh << "01/01/2025 10:00" << "tab" << "15092024" << "tab"
                                           << "01/01/2025 10:00"
                                           << "Fecha incorrecta\rDebe ser del tipo día/mes/año hora:minutos"
                                           << "15/09/2024 __:__";
    }
    void fechaTecleada()
    {
        QFETCH(QString, formato);
        QFETCH(QString, inicial);
        QFETCH(QString, entrada);
        QFETCH(QString, tecleado);
        QFETCH(QString, salida);
        QFETCH(QString, valor);
        QFETCH(QString, mensaje);
        QFETCH(QString, mostrado);
        auto* campo = new fpDateTime;
        campo->SetFormato(formato);
        VentanaCampo v(campo);
        v.SalirDelCampo();
        QVERIFY(campo->SetValue(inicial));
        if (entrada == "tab") {
            QTest::keyClick(v.otro, Qt::Key_Tab, Qt::ShiftModifier);
        } else {
            const int x = entrada == "clic derecha" ? campo->width() - 3 : 3;
            QTest::mouseClick(campo, Qt::LeftButton, Qt::NoModifier, QPoint(x, campo->height() / 2));
        }
        QVERIFY(campo->hasFocus());
        QTest::keyClicks(campo, tecleado);
        if (salida == "tab")
            QTest::keyClick(campo, Qt::Key_Tab);
        else
            QTest::mouseClick(v.otro, Qt::LeftButton);
        Usuario::Asentar();   // the message waits until the leave is done
        QCOMPARE(campo->Value(), valor);
        QCOMPARE(Pruebas::TextosMostrados(), mensaje.isEmpty() ? QStringList() : QStringList{mensaje});
        QCOMPARE(campo->hasFocus(), !mensaje.isEmpty());
        QCOMPARE(campo->displayText(), mostrado);
        if (!mensaje.isEmpty()) {
            // Back in the field the text is selected whole: what is typed replaces it.
            QCOMPARE(campo->selectedText(), campo->displayText());
            QTest::keyClick(campo, Qt::Key_Delete);
            QTest::keyClick(campo, Qt::Key_Tab);
            QVERIFY(campo->Vacio());
            QVERIFY(!campo->hasFocus());
        }
    }

    // Nothing acts on a text the field refuses: neither the click on a
    // button that would have left it, nor Enter for the default button.
    void fechaRechazadaNoDejaActuar()
    {
        QDialog ventana;
        auto* capa = new QVBoxLayout(&ventana);
        auto* campo = new fpDateTime;
        auto* boton = new QPushButton("Aceptar");
        boton->setDefault(true);
        capa->addWidget(campo);
        capa->addWidget(boton);
        int clics = 0;
        connect(boton, &QPushButton::clicked, [&clics] { ++clics; });
        ventana.show();
        QApplication::setActiveWindow(&ventana);
        QVERIFY(campo->SetValue("01/01/2025"));
        QTest::mouseClick(campo, Qt::LeftButton);
        QTest::keyClicks(campo, "3102");
        QTest::mouseClick(boton, Qt::LeftButton);
        Usuario::Asentar();
        QCOMPARE(clics, 0);
        QVERIFY(campo->hasFocus());
        QCOMPARE(Pruebas::TextosMostrados().size(), 1);
        // The same text refused again: a beep, the message is not said twice.
        QTest::keyClick(campo, Qt::Key_Return);
        Usuario::Asentar();
        QCOMPARE(clics, 0);
        QCOMPARE(Pruebas::TextosMostrados().size(), 1);
        QCOMPARE(campo->Value(), QString("01/01/2025"));

        QTest::keyClicks(campo, "28022027");
        QTest::keyClick(campo, Qt::Key_Return);
        QCOMPARE(clics, 1);
        QTest::mouseClick(boton, Qt::LeftButton);
        QCOMPARE(clics, 2);
        QCOMPARE(campo->Value(), QString("28/02/2027"));
        QCOMPARE(Pruebas::TextosMostrados().size(), 1);
    }

    void calendarioDesplegable()
    {
        auto* campo = new fpDateTime;
        VentanaCampo v(campo);
        campo->NombresDiasCortos = QStringList{"Dom", "Lun", "Mar", "Mié", "Jue", "Vie", "Sáb"};
        campo->NombresMesesLargos = QStringList{"Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio",
                                                "Agosto", "Setiembre", "Octubre", "Noviembre", "Diciembre"};
        QVERIFY(campo->SetValue("15/09/2024"));
        QTest::keyClick(campo, Qt::Key_F4);
        auto* calendario = campo->findChild<CalendarioFp*>();
        QVERIFY(calendario && calendario->isVisible());
        QCOMPARE(calendario->findChild<QLabel*>("lblMes")->text(), QString("Setiembre 2024"));
        calendario->findChild<QToolButton*>("cmdMesSiguiente")->click();
        QCOMPARE(calendario->findChild<QLabel*>("lblMes")->text(), QString("Octubre 2024"));
        // Days of the neighbouring months are shown disabled; pick the 1st of the month shown.
        const auto dias = calendario->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
        QToolButton* primero = nullptr;
        for (auto* b : dias)
            if (b->text() == "1" && b->isEnabled() && !primero)
                primero = b;
        QVERIFY(primero);
        primero->click();
        QCOMPARE(campo->Fecha(), QDate(2024, 10, 1));
        QTRY_VERIFY(!campo->findChild<CalendarioFp*>());

        // An empty field opens on the program's today.
        RelojSistema::AjustarA(QDateTime(QDate(2030, 2, 1), QTime(8, 0)));
        QVERIFY(campo->SetValue(""));
        campo->setFocus();
        QTest::keyClick(campo, Qt::Key_Down, Qt::AltModifier);
        QTRY_VERIFY(campo->findChild<CalendarioFp*>());
        QCOMPARE(campo->findChild<CalendarioFp*>()->Mes(), QDate(2030, 2, 1));
        campo->findChild<CalendarioFp*>()->close();
        RelojSistema::Restablecer();

        fpDateTime hora;
        hora.SetFormato("HH:mm");
        QVERIFY(!hora.AbrirCalendario());
    }

    void textoRechazaCaracteresYPoneMayusculas()
    {
        auto* campo = new fpText;
        VentanaCampo v(campo);
        campo->SetCaracteresRechazados("~' ");
        campo->SetMayusculas(true);
        QTest::keyClicks(campo, "o'hi ggins~");
        for (const QString letra : {"ñ", "a", "n", "d", "ú"})
            QTest::sendKeyEvent(QTest::Click, campo, Qt::Key_unknown, letra, Qt::NoModifier);
        QCOMPARE(campo->text(), QString("OHIGGINSÑANDÚ"));
        QApplication::clipboard()->setText("a'b");
        campo->paste();
        QCOMPARE(campo->text(), QString("OHIGGINSÑANDÚ"));
        QApplication::clipboard()->setText("µx");
        campo->paste();
        QCOMPARE(campo->text(), QString("OHIGGINSÑANDÚµX"));
    }

    // A text wider than its box shows its beginning (the first character at
    // the box's left edge) when the user is not in it: put by the program
    // while the user is in the field (a combo's item chosen, a text put in
    // the combo, a text field's, an amount), once the user leaves it; the
    // same text typed by the user and left. While typing, the caret stays in
    // sight.
    void unTextoLargoMuestraSuPrincipio_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("campo de texto") << "fpText";
        QTest::newRow("ítem del combo") << "combo";
        QTest::newRow("texto del combo") << "texto del combo";
        QTest::newRow("importe") << "fpCurrency";
    }
    void unTextoLargoMuestraSuPrincipio()
    {
        QFETCH(QString, control);
        const QString largo = QStringLiteral("RPA Rápido Pampeano de Larga Distancia - Terminal de Ómnibus de Retiro");
        QWidget* w = nullptr;
        QLineEdit* linea = nullptr;
        if (control == "fpText") {
            auto* t = new fpText;
            w = linea = t;
        } else if (control == "fpCurrency") {
            auto* c = new fpCurrency;
            w = linea = c;
        } else {
            auto* c = new CuadroCombo;
            c->AddItem(QStringLiteral("ZOL Zolm Bus"));
            c->AddItem(largo);
            w = c;
            linea = c->lineEdit();
        }
        w->setFixedWidth(90);
        VentanaCampo v(w);
        QVERIFY(Usuario::Clic(linea));
        QVERIFY(linea->hasFocus());
        // The position at the box's left edge, as its text is drawn now (a paint scrolls it).
        const auto alBorde = [linea] {
            linea->repaint();
            return linea->cursorPositionAt(QPoint(linea->contentsRect().left() + 4, linea->height() / 2));
        };
        QString puesto = largo;
        if (control == "fpText")
            linea->setText(largo);
        else if (control == "fpCurrency") {
            static_cast<fpCurrency*>(w)->SetDiezmilesimos(Q_INT64_C(12345678901234560));
            puesto = linea->text();
        } else if (control == "combo")
            static_cast<CuadroCombo*>(w)->SetListIndex(1);
        else
            static_cast<CuadroCombo*>(w)->SetText(QStringLiteral("RPA Rápido Pampeano ") + largo);
        if (control == "texto del combo")
            puesto = QStringLiteral("RPA Rápido Pampeano ") + largo;
        QCOMPARE(linea->text(), puesto);
        QVERIFY(linea->fontMetrics().horizontalAdvance(puesto) > linea->width());
        QVERIFY(Usuario::Clic(v.otro));
        Usuario::Asentar();
        QCOMPARE(alBorde(), 0);
        // Put again while the user is elsewhere.
        if (control == "fpText") {
            linea->setText(QStringLiteral("Otra ") + largo);
            Usuario::Asentar();
            QCOMPARE(alBorde(), 0);
        }
        if (control == "fpCurrency")
            return;
        // Typed at its end: the typing in sight; left: the beginning again.
        QVERIFY(Usuario::Clic(linea));
        linea->end(false);
        QVERIFY(Usuario::Teclear(QStringLiteral("xyz")));
        QVERIFY(linea->text().endsWith(QStringLiteral("xyz")));
        QCOMPARE(linea->cursorPosition(), int(linea->text().size()));
        QVERIFY(alBorde() > 0);
        QVERIFY(Usuario::Clic(v.otro));
        Usuario::Asentar();
        QCOMPARE(alBorde(), 0);
    }
};
ZOLM_PRUEBA(PruebaCampos)

class PruebaRelojSistema : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The clock's own test: it is the one that reads the workstation's clock,
    // before and after each step, so no step's length matters.
    void sigueAlServidor()
    {
        const QDateTime servidor(QDateTime::currentDateTime().date().addDays(800), QTime(12, 0));
        const QDateTime antes = QDateTime::currentDateTime();
        RelojSistema::AjustarA(servidor);
        const QDateTime despues = QDateTime::currentDateTime();
        QVERIFY(RelojSistema::Desfase() <= antes.msecsTo(servidor));
        QVERIFY(RelojSistema::Desfase() >= despues.msecsTo(servidor));
        const QDateTime ahora = RelojSistema::Ahora();
        QVERIFY(ahora >= servidor && ahora <= QDateTime::currentDateTime().addMSecs(antes.msecsTo(servidor)));
        QCOMPARE(RelojSistema::Hoy(), servidor.date());
        const qint64 desfase = RelojSistema::Desfase();
        RelojSistema::AjustarA(QDateTime()); // an unreadable server time changes nothing
        QCOMPARE(RelojSistema::Desfase(), desfase);
        RelojSistema::Restablecer();
        QCOMPARE(RelojSistema::Desfase(), qint64(0));
        const QDateTime desde = QDateTime::currentDateTime();
        const QDateTime vuelta = RelojSistema::Ahora();
        QVERIFY(vuelta >= desde && vuelta <= QDateTime::currentDateTime());
    }
};
ZOLM_PRUEBA(PruebaRelojSistema)
#include "tst_Campos.moc"
