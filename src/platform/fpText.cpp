#include "fpText.h"

#include <QValidator>

#include "PrincipioDelTexto.h"
#include "TextoAnsi.h"

namespace {
namespace fpTextInterno {
class Validador : public QValidator {
public:
    explicit Validador(const fpText* campo) : QValidator(nullptr), m_campo(campo) {}
    State validate(QString& texto, int&) const override
    {
        for (QChar c : texto)
            if (m_campo->CaracteresRechazados().contains(c))
                return Invalid;
        if (m_campo->Mayusculas())
            texto = Plataforma::MayusculasAnsi(texto);
        return Acceptable;
    }
private:
    const fpText* m_campo;
};
} // namespace fpTextInterno
} // namespace

fpText::fpText(QWidget* padre) : QLineEdit(padre)
{
    using namespace fpTextInterno;
    auto* validador = new Validador(this);
    validador->setParent(this);
    setValidator(validador);
    Plataforma::MostrarPrincipio(this);
}

void fpText::SetCaracteresRechazados(const QString& caracteres) { m_rechazados = caracteres; }

void fpText::SetMayusculas(bool mayusculas) { m_mayusculas = mayusculas; }

#include "moc_fpText.cpp"
