#pragma once
// Reads a text file (Windows-1252) field by field the way comma-delimited
// records are read: fields end at a comma or a line end, a field may be
// enclosed in double quotes and then hold commas, blanks around an unquoted
// field are not part of it. Records are counted in fields, so one may span
// lines.

#include <QString>

class CamposTexto {
public:
    bool Abrir(const QString& ruta);
    // True when only blanks and line ends are left.
    bool Fin() const;
    // The next field; false at the end of the file.
    bool Leer(QString* campo);

private:
    bool EsFinDeCampo(qsizetype i) const;
    void SaltarSeparador();

    QString m_texto;
    qsizetype m_pos = 0;
};
