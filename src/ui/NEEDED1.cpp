/*
 * Holds the globals shared by the windows and the helpers that prepare input fields, clean typed
 * text and give Spanish day and month names. The pointers start null, so UsuarioServidor may be
 * called only once Aplicacion is set. The three field set-ups go through FondoDeVentana for the
 * background, and NombreDiaSemana takes its words from NombresDiasSemana.
 */
#include "NEEDED1.h"

#include <QApplication>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "app/ClsAplicacion.h"
#include "app/ConfiguracionInstalacion.h"
#include "app/DatosSesion.h"
#include "platform/Formatos.h"
#include "platform/TextoAnsi.h"
#include "platform/fpCurrency.h"
#include "platform/fpDoubleSingle.h"
#include "platform/fpText.h"

namespace NEEDED1 {

ClsAplicacion* Aplicacion = nullptr;
ClsSeguridad* Seguridad = nullptr;
QString TipoVehiculo;
QString UsuarioSesion;
QString EmpresaSesion;
QString DigestActualizador;

QString UsuarioServidor() { return DatosSesion::ReemplazarComilla(Aplicacion->Usuario); }

QString ClaveMarca()
{
    // Loaded afresh at each call, nothing is kept.
    ConfiguracionInstalacion instalacion;
    ConfiguracionInstalacion::Cargar(&instalacion);
    return instalacion.ClaveMarca;
}

void FondoDeVentana(QWidget* campo)
{
    // Works on a copy of the field's own palette, so its other colours stay.
    QPalette paleta = campo->palette();
    paleta.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
    campo->setPalette(paleta);
}

void ConfigurarTexto(fpText* campo, bool rechazarBlanco, bool mayusculas)
{
    FondoDeVentana(campo);
    campo->SetCaracteresRechazados(rechazarBlanco ? QStringLiteral("~' ") : QStringLiteral("~'"));
    // False leaves the field's capitals setting as it was, it does not turn it off.
    if (mayusculas)
        campo->SetMayusculas(true);
}

void ConfigurarMoneda(fpCurrency* campo)
{
    FondoDeVentana(campo);
    campo->SetMiles(true);
    campo->SetDecimales(2);
}

void ConfigurarDecimal(fpDoubleSingle* campo)
{
    FondoDeVentana(campo);
    campo->SetMiles(true);
    campo->SetDecimales(2);
}

int TeclaMayuscula(int codigo)
{
    // A QChar holds one 16-bit unit; a code outside it would be cut to another character.
    if (codigo < 0 || codigo > 0xFFFF)
        return codigo;
    return Plataforma::MayusculaAnsi(QChar(char16_t(codigo))).unicode();
}

void QuitarEnter(QPlainTextEdit* campo)
{
    QString texto = campo->toPlainText();
    const qsizetype cr = texto.indexOf(QLatin1Char('\r'));
    const qsizetype lf = texto.indexOf(QLatin1Char('\n'));
    const qsizetype salto = cr < 0 ? lf : (lf < 0 ? cr : qMin(cr, lf));
    if (salto < 0)
        return;
    // With "ab\r\ncd" salto is 2 and both characters go, giving "abcd"; removing one would leave a
    // line feed behind.
    const bool crlf = texto.mid(salto, 2) == QLatin1String("\r\n");
    texto.remove(salto, crlf ? 2 : 1);
    campo->setPlainText(texto);
    // setPlainText leaves the caret at the start.
    campo->moveCursor(QTextCursor::End);
}

QStringList NombresDiasSemana(bool cortos)
{
    return cortos ? QStringList{"Dom", "Lun", "Mar", "Mié", "Jue", "Vie", "Sáb"}
                  : QStringList{"Domingo", "Lunes", "Martes", "Miércoles", "Jueves", "Viernes", "Sábado"};
}

QStringList NombresMeses(bool cortos)
{
    if (cortos)
        return {"Ene", "Feb", "Mar", "Abr", "May", "Jun", "Jul", "Ago", "Set", "Oct", "Nov", "Dic"};
    QStringList largos;
    for (int mes = 1; mes <= 12; ++mes)
        largos << DatosSesion::Meses(mes);
    return largos;
}

QString NombreDiaSemana(const QString& fecha, bool corto)
{
    QDate d = QDate::fromString(fecha.trimmed(), Formatos::FormatoFecha);
    // Also takes single-digit days and months, as 5/3/2024.
    if (!d.isValid())
        d = QDate::fromString(fecha.trimmed(), QStringLiteral("d/M/yyyy"));
    if (!d.isValid())
        return {};
    // Qt counts Monday 1 to Sunday 7; 7 % 7 is 0, the list's Sunday, and Monday stays 1.
    return NombresDiasSemana(corto).at(d.dayOfWeek() % 7);
}

} // namespace NEEDED1
