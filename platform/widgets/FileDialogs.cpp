#include "FileDialogs.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QTreeView>

namespace platform {

QStringList NameFiltersFrom(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        filters << QStringLiteral("%1 (%2)").arg(parts[i], QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')));
    return filters;
}

QStringList PatternsOf(const QString &nameFilter)
{
    const qsizetype open = nameFilter.lastIndexOf(QLatin1Char('('));
    const qsizetype close = nameFilter.lastIndexOf(QLatin1Char(')'));
    if (open < 0 || close < open)
        return {};
    return nameFilter.mid(open + 1, close - open - 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

bool TFileDialog::Execute()
{
    // Qt's own dialog on every desktop, so that it behaves the same
    // everywhere and can be driven by tests.
    QFileDialog dialog(nullptr, Title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(save_ ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    const QStringList filters = NameFiltersFrom(Filter);
    dialog.setNameFilters(filters);
    if (save_) {
        // The filter of the preset name's kind is chosen at first; a name
        // typed without an extension gets the chosen filter's.
        const QString suffix = QFileInfo(FileName).suffix().toLower();
        for (const QString &f : filters)
            if (!suffix.isEmpty() && PatternsOf(f).contains(QStringLiteral("*.") + suffix)) {
                dialog.selectNameFilter(f);
                break;
            }
        const auto follow = [&dialog, this](const QString &filter) {
            const QString first = PatternsOf(filter).value(0);
            dialog.setDefaultSuffix(first.startsWith(QLatin1String("*.")) ? first.mid(2)
                                                                          : DefaultExt);
        };
        follow(dialog.selectedNameFilter());
        // The filter's list, chosen by the user or set by code.
        if (auto *types = dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo")))
            QObject::connect(types, &QComboBox::currentTextChanged, &dialog, follow);
    } else if (!DefaultExt.isEmpty()) {
        dialog.setDefaultSuffix(DefaultExt);
    }
    // Room for the names and their types ("PNG image") in the detail view.
    dialog.resize(760, 460);
    if (auto *details = dialog.findChild<QTreeView *>(QStringLiteral("treeView"))) {
        details->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        details->header()->setStretchLastSection(false);
    }
    dialog.setWindowModality(Qt::ApplicationModal);
    // Above the stay-on-top knob panel.
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
    dialog.setWindowRole(save_ ? QStringLiteral("save-dialog") : QStringLiteral("open-dialog"));
    if (!FileName.isEmpty()) {
        const QFileInfo info(FileName);
        dialog.setDirectory(info.absolutePath());
        dialog.selectFile(info.fileName());
    }
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty())
        return false;
    FileName = chosen.first();
    // A typed name ending in a separator names a folder; the dialog would
    // add the default extension and make it a nameless hidden file in it.
    // Handed back as typed, the caller can say what is wrong with it.
    const auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    const QString typed = edit ? edit->text() : QString();
    const QString added = QLatin1Char('.') + dialog.defaultSuffix();
    if (save_ && !dialog.defaultSuffix().isEmpty() && typed.endsWith(QLatin1Char('/')) &&
        FileName.endsWith(QLatin1Char('/') + added))
        FileName.chop(added.size());
    return true;
}

} // namespace platform
